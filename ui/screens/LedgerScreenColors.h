#pragma once

#include <QString>

// Palette-dependent colours shared by the ledger screens. The palette is
// read at each call so a theme change shows at the next repaint or reload.
namespace LedgerScreenColors {

// Negative amounts and an unsettled difference.
QString negative();
// A settled (zero) difference.
QString settled();
// Captions and hints.
QString secondary();

} // namespace LedgerScreenColors
