#pragma once

#include <QLatin1String>
#include <QString>

class QColor;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Building blocks the account window's pages share. Sizes are relative to a
// widget's default font and never shrink below 7 points.
namespace TavrAccount::AccountScreenParts {

// Where a list page keeps its replaceable content: after heading and spacing.
constexpr int ContentIndex = 2;
inline constexpr QLatin1String OwnerRole("owner");

// Texts from the service are shown as they are, never as markup.
QLabel *plainLabel(const QString &text = QString());
void resizeFont(QWidget *widget, int delta, int weight = -1);
void setTextColour(QWidget *widget, const QColor &colour);
// The secondary-text colour of the application palette.
void makeMuted(QWidget *widget);
// Muted and one point smaller.
QLabel *secondaryLabel(const QString &text);
// A page's layout with its heading; the page takes the layout.
QVBoxLayout *pageSkeleton(QWidget *page, const QString &heading);
// A row indented under its card.
QHBoxLayout *indentedRow(int top = 0, int bottom = 0);

} // namespace TavrAccount::AccountScreenParts
