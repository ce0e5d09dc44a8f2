/*
 * Picks a lighter red or green on a dark palette; the caption colour is the same on both palettes.
 */
#include "LedgerScreenColors.h"

#include "StyleHelpers.h"

namespace LedgerScreenColors {

QString negative()
{
    return isDarkPalette() ? QStringLiteral("#FF8A80") : QStringLiteral("#C62828");
}

QString settled()
{
    return isDarkPalette() ? QStringLiteral("#66BB6A") : QStringLiteral("#2E7D32");
}

QString secondary()
{
    return QStringLiteral("#6E8A7E");
}

} // namespace LedgerScreenColors
