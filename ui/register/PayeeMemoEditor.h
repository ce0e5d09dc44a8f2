#pragma once

#include <QLatin1String>
#include <QWidget>

// The two-line payee editor is a container widget of this name holding the
// line edits "payeeEdit" and "memoEdit"; the register finds it among a
// focused widget's ancestors.
namespace PayeeMemoEditor {

inline constexpr QLatin1String containerName { "PayeeMemoEditor" };
inline constexpr QLatin1String payeeName { "payeeEdit" };
inline constexpr QLatin1String memoName { "memoEdit" };

// The container widget lies in or is, or null.
inline QWidget *containerOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->objectName() == containerName)
            return w;
    }
    return nullptr;
}

} // namespace PayeeMemoEditor
