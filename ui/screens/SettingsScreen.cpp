/*
 * Builds the preferences window: a list of page names on the left drives a stack of scrolling
 * pages on the right. The constructor builds the pages first and colours them afterwards, because
 * colouring works on dividers and a link label that the builders leave in members. Option controls
 * take their stored values before their signals are connected; later changes go straight to the
 * preferences, the theme manager or the language setting. The sync buttons start an engine cycle,
 * lock themselves and are unlocked when the cycle ends, and refresh() then reloads the deleted
 * accounts and the sync status.
 */
#include "SettingsScreen.h"

#include "AccountRepository.h"
#include "DateText.h"
#include "AppState.h"
#include "BackupService.h"
#include "CategoryRepository.h"
#include "FontRole.h"
#include "Money.h"
#include "PreferencesRepository.h"
#include "ReconciliationRepository.h"
#include "RecurringRepository.h"
#include "SettingsFileDialogs.h"
#include "StyleHelpers.h"
#include "SyncEngine.h"
#include "ThemeManager.h"
#include "TransactionRepository.h"
#include "UiLanguageSetting.h"

#include "AuthClient.h"
#include "Client.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

Q_LOGGING_CATEGORY(lcSettingsScreen, "tallyworth.ui.settings")

namespace {

// The page list's items keep the code point of their icon's glyph.
constexpr int glyphRole = Qt::UserRole + 1;

const QString secondaryColour = QStringLiteral("#6E8A7E");
// Read for the status line and removed by a full sync; both places have to use the same key.
const QString lastSyncKey = QStringLiteral("lastSyncTimestamp");

// Picks one of two colour literals, dark first, by the palette in force at the moment of the call.
// The result does not follow a later theme change, so a style built from it has to be set again,
// as applyPaletteColours() and refreshSyncState() do.
QString byPalette(const char *dark, const char *light)
{
    return QString::fromLatin1(isDarkPalette() ? dark : light);
}

// One fixed colour serves both themes, so labels styled with it need no restyling when the theme
// changes.
QString secondaryStyle()
{
    return QStringLiteral("color: %1;").arg(secondaryColour);
}

// Returns a form without a parent; the caller has to pass it to addLayout(), which takes
// ownership. The left margin of 12 indents the rows under their section header.
QFormLayout *makeForm()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(12);
    form->setContentsMargins(12, 0, 0, 0);
    return form;
}

// Makes the item whose data equals value current; the combo keeps its first
// item when none does.
void selectByData(QComboBox *combo, const QVariant &value)
{
    // Stops at the first match, so with duplicate data the earlier item wins. setCurrentIndex()
    // emits currentIndexChanged when the index moves, which is why callers run this before they
    // connect the combo.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i) == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

// A message box with one OK button whose text is shown as it is: paths and
// names in it are never read as markup.
QLabel *makeNote(const QString &text, QWidget *parent)
{
    auto *note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setStyleSheet(secondaryStyle());
    applyFontRole(note, FontRole::Small);
    // Sets the text 24 pixels further in than the check box above it, since both lie in the same
    // indented group.
    note->setContentsMargins(24, 0, 0, 0);
    return note;
}

// A page in a scroll area that keeps the page's own minimum width, so that
// the window widens for a wide page and scrolls only a tall one.
class PageArea final : public QScrollArea
{
public:
    PageArea(QWidget *page, QWidget *parent) : QScrollArea(parent)
    {
        // The area takes ownership of the page and reparents it, so the parent given by makePage()
        // is only temporary.
        setWidget(page);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        // With this bar off, content wider than the viewport could not be reached;
        // minimumSizeHint() makes up for it by asking for the full page width.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page->installEventFilter(this);
    }

    QSize minimumSizeHint() const override
    {
        // Adds the vertical bar to the page's width, so that nothing is cut off when the bar
        // appears: a page needing 500 and a bar of 15 give 515. The height stays the scroll area's
        // own minimum, which is what lets a tall page scroll.
        const int width = widget() ? widget()->minimumSizeHint().width() : 0;
        return QSize(width + verticalScrollBar()->sizeHint().width(), QScrollArea::minimumSizeHint().height());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A LayoutRequest means the page's minimum size may have changed, for example after a
        // label got a longer text. updateGeometry() makes the enclosing layout ask
        // minimumSizeHint() again; without it the old width would stay in use. The event is still
        // passed on, because QScrollArea filters the same widget for its own needs.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

// Draws one glyph centred in a transparent square pixmap. The "Material Icons" family has to be
// available to the application, otherwise Qt substitutes another font and the glyph may be
// missing. The code point must fit into 16 bits, as it becomes a single QChar.
QIcon materialIcon(ushort codePoint, const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(codePoint)));
    // Painting has to be finished before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

// appState must not be null and must outlive the screen: the page builders read preferences
// through it at once, and the slots use it later.
SettingsScreen::SettingsScreen(AppState *appState, QWidget *parent) : QWidget(parent), appState(appState)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    categoryList = new QListWidget(this);

    categoryList->setObjectName(QStringLiteral("categoryList"));
    applyFontRole(categoryList, FontRole::Body);
    categoryList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    categoryList->setFrameShape(QFrame::NoFrame);
    categoryList->setFocusPolicy(Qt::NoFocus);
    categoryList->setSpacing(2);
    categoryList->setIconSize(QSize(20, 20));
    // The order here has to match the order of the builders below, because the list row is used
    // directly as the stack index. Row 2, "Data & Sync", shows the third page added.
    const struct
    {
        QString text;
        ushort glyph;
    } pages[] = {
        { tr("General"), 0xE8B8 },
        { tr("Register"), 0xE8EF },
        { tr("Data & Sync"), 0xE627 },
        { tr("About"), 0xE88E },
    };
    for (const auto &page : pages) {
        auto *item = new QListWidgetItem(page.text, categoryList);
        item->setData(glyphRole, int(page.glyph));
    }

    pageStack = new QStackedWidget(this);

    pageStack->setObjectName(QStringLiteral("pageStack"));
    // Selected before the connection is made, so the slot does not run while the stack is still
    // empty. The stack shows its first added page by itself, which agrees with row 0.
    categoryList->setCurrentRow(0);
    connect(categoryList, &QListWidget::currentRowChanged, this, &SettingsScreen::onCategoryChanged);

    // A page taller than the window scrolls instead of squeezing its rows.
    for (QWidget *page : { buildGeneralPage(), buildRegisterPage(), buildDataSyncPage(), buildAboutPage() })
        pageStack->addWidget(new PageArea(page, pageStack));

    layout->addWidget(categoryList, 0);
    layout->addWidget(pageStack, 1);

    // Has to run after the builders, whose dividers and link label it fills in, and before
    // fitPageList(), because the item padding in the style sheet is part of the measured row
    // width.
    applyPaletteColours();
    fitPageList();
    if (ThemeManager *theme = appState ? appState->themeManager() : nullptr) {
        // The status text carries a colour chosen for the palette, so it is rebuilt with the
        // theme. False keeps a mere theme change from starting a request to the account service.
        connect(theme, &ThemeManager::themeChanged, this, [this] {
            applyPaletteColours();
            refreshSyncState(false);
        });
        // Page names grow and shrink with the font scale, so the list width is worked out again.
        connect(theme, &ThemeManager::fontScaleChanged, this, &SettingsScreen::fitPageList);
    }
}

void SettingsScreen::fitPageList()
{
    // 180 pixels, or as wide as the longest page name needs: the list's
    // padding of 8 on either side, 2 of spacing around each row.
    constexpr int listPadding = 8;
    constexpr int rowSpacing = 2;
    const int rows = categoryList->sizeHintForColumn(0);
    // With a widest row of 150 this gives 150 + 20 + 2 = 172, so the floor of 180 applies; a
    // widest row of 170 gives 192.
    categoryList->setFixedWidth(qMax(180, rows + 2 * (listPadding + rowSpacing) + 2));
}

// Sets what depends on a light or dark palette: list style, page icons, dividers and links. It may
// run any number of times, since each part is replaced and not added to.
void SettingsScreen::applyPaletteColours()
{
    // One arg() call fills the five places in this order: list background, item text, hover
    // background, selected background, selected text.
    categoryList->setStyleSheet(
        QStringLiteral("QListWidget {  background: %1;  border: none;  padding: 12px 8px;}"
                       "QListWidget::item {  color: %2;  padding: 8px 12px;  border-radius: 6px;}"
                       "QListWidget::item:hover {  background: %3;}"
                       "QListWidget::item:selected {  background: %4;  color: %5;}")
            .arg(byPalette("#152420", "#F0F4F2"), byPalette("#D8E8DF", "#1B2D26"),
                byPalette("#1E3530", "#E0EBE5"), byPalette("#26574A", "#00897B"), QStringLiteral("#FFFFFF")));
    const QColor iconColour(byPalette("#8FAF9F", "#4A6358"));
    for (int row = 0; row < categoryList->count(); ++row) {
        QListWidgetItem *item = categoryList->item(row);
        // Reading the glyph back from the item lets the icons be redrawn in a new colour; the page
        // table itself exists only inside the constructor.
        const auto glyph = ushort(item->data(glyphRole).toInt());
        QIcon icon = materialIcon(glyph, iconColour, 20);
        // The selected row is filled with the accent colour: its glyph is
        // drawn white like its text.
        icon.addPixmap(materialIcon(glyph, Qt::white, 20).pixmap(20, 20), QIcon::Selected);
        item->setIcon(icon);
    }
    const QString dividerStyle = QStringLiteral("color: %1;").arg(byPalette("#2A4038", "#D8E0DB"));
    for (QFrame *divider : std::as_const(m_dividers)) {
        if (divider)
            divider->setStyleSheet(dividerStyle);
    }
    // The link text is written here and not in the page builder, because the colour is part of the
    // markup and has to change with the theme. The label is null until the About page has been
    // built.
    if (m_linksLabel) {
        // The palette's link colour is the framework's dark blue, unreadable
        // on the dark theme; the links take the accent colour instead.
        m_linksLabel->setText(
            QStringLiteral("<a style=\"color:%3\" href=\"https://tavrin.app/tallyworth\">%1</a><br>"
                           "<a style=\"color:%3\" href=\"https://play.google.com/store/apps/"
                           "details?id=app.tavrin.tallyworth\">%2</a>")
                .arg(tr("Tavrin Tallyworth website"), tr("Google Play Store"), byPalette("#4DB6AC", "#00796B")));
    }
}

// Creates a page with its title and hands the page's layout back through the out parameter, so
// that the builder can add its sections below the title. The parameter must not be null.
QWidget *SettingsScreen::makePage(const QString &title, QVBoxLayout **layout)
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(24, 24, 24, 24);
    pageLayout->setSpacing(8);
    auto *titleLabel = new QLabel(title, page);
    applyFontRole(titleLabel, FontRole::SectionTitle);
    pageLayout->addWidget(titleLabel);
    *layout = pageLayout;
    return page;
}

QWidget *SettingsScreen::makeSectionHeader(const QString &title, const QString &description)
{
    auto *header = new QWidget(this);
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 8);
    auto *titleLabel = new QLabel(title, header);
    applyFontRole(titleLabel, FontRole::Subtitle);
    layout->addWidget(titleLabel);
    // An empty description adds no second label, so no blank line is left under the title.
    if (!description.isEmpty()) {
        auto *descriptionLabel = new QLabel(description, header);
        descriptionLabel->setWordWrap(true);
        descriptionLabel->setStyleSheet(secondaryStyle());
        applyFontRole(descriptionLabel, FontRole::Small);
        layout->addWidget(descriptionLabel);
    }
    return header;
}

// Records each divider so that applyPaletteColours() can reach it. One made after the constructor
// has finished would stay uncoloured until the next theme change.
QFrame *SettingsScreen::makeDivider()
{
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    m_dividers.append(divider);
    return divider;
}

// Leaves more room above the line than below it, 16 against 12, so the line sits closer to the
// section it opens.
void SettingsScreen::addSectionBreak(QVBoxLayout *layout)
{
    layout->addSpacing(16);
    layout->addWidget(makeDivider());
    layout->addSpacing(12);
}

QWidget *SettingsScreen::buildGeneralPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = makePage(tr("General"), &layout);
    layout->addSpacing(12);
    layout->addWidget(makeSectionHeader(tr("Appearance"), tr("Control how Tavrin Tallyworth looks.")));

    QFormLayout *appearance = makeForm();
    themeCombo = new QComboBox(page);
    themeCombo->setObjectName(QStringLiteral("themeCombo"));
    keepComboWhole(themeCombo);
    // The item data, not the shown text, is what gets compared and passed on. The labels can
    // therefore be translated freely, while these codes have to stay as they are.
    themeCombo->addItem(tr("System Default"), QStringLiteral("system"));
    themeCombo->addItem(tr("Light"), QStringLiteral("light"));
    themeCombo->addItem(tr("Dark"), QStringLiteral("dark"));
    appearance->addRow(tr("Theme"), themeCombo);
    fontScaleCombo = new QComboBox(page);
    fontScaleCombo->setObjectName(QStringLiteral("fontScaleCombo"));
    keepComboWhole(fontScaleCombo);
    // The data is an int, the type that setFontScale() takes and that fontScale() is matched
    // against below; 100 is the default.
    fontScaleCombo->addItem(tr("Small"), 85);
    fontScaleCombo->addItem(tr("Default"), 100);
    fontScaleCombo->addItem(tr("Medium"), 115);
    fontScaleCombo->addItem(tr("Large"), 130);
    fontScaleCombo->addItem(tr("Extra Large"), 150);
    appearance->addRow(tr("Font size"), fontScaleCombo);
    layout->addLayout(appearance);

    addSectionBreak(layout);
    layout->addWidget(makeSectionHeader(tr("Regional"), tr("Date and calendar preferences.")));
    QFormLayout *regional = makeForm();
    weekStartCombo = new QComboBox(page);
    weekStartCombo->setObjectName(QStringLiteral("weekStartCombo"));
    keepComboWhole(weekStartCombo);
    // The numbers follow Qt::DayOfWeek, Monday 1 to Sunday 7, so the locale's first day can be
    // matched without conversion.
    weekStartCombo->addItem(tr("Sunday"), 7);
    weekStartCombo->addItem(tr("Monday"), 1);
    weekStartCombo->addItem(tr("Saturday"), 6);
    regional->addRow(tr("Week starts on"), weekStartCombo);
    languageCombo = new QComboBox(page);
    languageCombo->setObjectName(QStringLiteral("languageCombo"));
    keepComboWhole(languageCombo);
    languageCombo->addItem(tr("System Default"), QStringLiteral("system"));
    // Each language is named in its own language.
    languageCombo->addItem(QStringLiteral("English"), QStringLiteral("en"));
    languageCombo->addItem(QStringLiteral("Español"), QStringLiteral("es"));
    languageCombo->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    languageCombo->addItem(QStringLiteral("Français"), QStringLiteral("fr"));
    languageCombo->addItem(QStringLiteral("日本語"), QStringLiteral("ja"));
    regional->addRow(tr("Language"), languageCombo);
    layout->addLayout(regional);
    layout->addStretch();

    // Initial selections come before the connections, so building writes nothing.
    PreferencesRepository *prefs = appState->preferencesRepository();
    // A stored theme that matches no item leaves "System Default" showing, and the stored value is
    // not altered.
    selectByData(themeCombo, prefs->value(QStringLiteral("theme"), QStringLiteral("system")));
    // Taken from the theme manager and not from the preferences. A scale that is not in the list,
    // such as 120, is shown as "Default" without being changed.
    const int scale = ThemeManager::fontScale();
    if (fontScaleCombo->findData(scale) >= 0)
        selectByData(fontScaleCombo, scale);
    else
        selectByData(fontScaleCombo, 100);
    // A stored day wins over the locale's. Stored text that is not a number becomes 0, and a
    // locale may begin its week on a day not offered here, such as Friday (5); in both cases no
    // item matches and the combo stays on Sunday.
    int weekStart = 0;
    if (const auto stored = prefs->get(QStringLiteral("weekStartDay")))
        weekStart = stored->toInt(nullptr, 10);
    else
        weekStart = int(QLocale().firstDayOfWeek());
    selectByData(weekStartCombo, weekStart);
    selectByData(languageCombo, UiLanguageSetting::stored());

    connect(themeCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onThemeChanged);
    connect(fontScaleCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onFontScaleChanged);
    connect(weekStartCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onWeekStartChanged);
    connect(languageCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onLanguageChanged);
    return page;
}

QWidget *SettingsScreen::buildRegisterPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = makePage(tr("Register"), &layout);
    layout->addSpacing(12);
    layout->addWidget(makeSectionHeader(tr("Display"), tr("How transactions appear in the register.")));

    PreferencesRepository *prefs = appState->preferencesRepository();
    auto *display = new QVBoxLayout;
    display->setContentsMargins(12, 0, 0, 0);
    display->setSpacing(8);
    twoLineCheck = new QCheckBox(tr("Two-line rows"), page);
    twoLineCheck->setObjectName(QStringLiteral("twoLineCheck"));
    // Set before toggled is connected further down, so loading the value does not write it back.
    // The same holds for the sorting box.
    twoLineCheck->setChecked(prefs->boolValue(QStringLiteral("registerTwoLine"), false));
    display->addWidget(twoLineCheck);
    display->addWidget(makeNote(tr("Show memo on a second line below the payee."), page));
    layout->addLayout(display);

    addSectionBreak(layout);
    layout->addWidget(
        makeSectionHeader(tr("Sorting"), tr("Control the order of transactions in the register.")));
    auto *sorting = new QVBoxLayout;
    sorting->setContentsMargins(12, 0, 0, 0);
    sorting->setSpacing(8);
    newestFirstCheck = new QCheckBox(tr("Show newest transactions first"), page);
    newestFirstCheck->setObjectName(QStringLiteral("newestFirstCheck"));
    newestFirstCheck->setChecked(prefs->boolValue(QStringLiteral("registerNewestFirst"), false));
    sorting->addWidget(newestFirstCheck);
    sorting->addWidget(makeNote(tr("When enabled, the most recent transactions appear at the top."), page));
    layout->addLayout(sorting);
    layout->addStretch();

    connect(twoLineCheck, &QCheckBox::toggled, this, &SettingsScreen::onTwoLineModeChanged);
    connect(newestFirstCheck, &QCheckBox::toggled, this, &SettingsScreen::onRegisterOrderChanged);
    return page;
}

// Builds the sync, backup and deleted-accounts sections without their content. refreshSyncState()
// and loadDeletedAccounts() fill them in, so refresh() has to run before the page shows the real
// state.
QWidget *SettingsScreen::buildDataSyncPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = makePage(tr("Data & Sync"), &layout);
    layout->addSpacing(12);
    layout->addWidget(
        makeSectionHeader(tr("Sync"), tr("Keep your tallyworth in sync across all your devices.")));

    auto *sync = new QVBoxLayout;
    sync->setContentsMargins(12, 0, 0, 0);
    sync->setSpacing(8);
    syncStatusLabel = new QLabel(page);
    syncStatusLabel->setObjectName(QStringLiteral("syncStatusLabel"));
    syncStatusLabel->setWordWrap(true);
    // refreshSyncState() sets bold and coloured markup here, so text that comes from elsewhere has
    // to be escaped first.
    syncStatusLabel->setTextFormat(Qt::RichText);
    sync->addWidget(syncStatusLabel);
    lastSyncLabel = new QLabel(page);
    lastSyncLabel->setObjectName(QStringLiteral("lastSyncLabel"));
    // The error line is the server's or the network's text.
    lastSyncLabel->setTextFormat(Qt::PlainText);
    lastSyncLabel->setWordWrap(true);
    lastSyncLabel->setStyleSheet(secondaryStyle());
    applyFontRole(lastSyncLabel, FontRole::Small);
    sync->addWidget(lastSyncLabel);
    // The buttons have a widget of their own, so that hiding it while signed out removes the whole
    // row.
    syncButtonsWidget = new QWidget(page);
    syncButtonsWidget->setObjectName(QStringLiteral("syncButtonsWidget"));
    auto *buttons = new QHBoxLayout(syncButtonsWidget);
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(8);
    syncNowButton = new QPushButton(tr("Sync Now"), syncButtonsWidget);
    syncNowButton->setObjectName(QStringLiteral("syncNowButton"));
    syncNowButton->setStyleSheet(primaryButtonStyleSheet());
    forceSyncButton = new QPushButton(tr("Force Full Sync"), syncButtonsWidget);
    forceSyncButton->setObjectName(QStringLiteral("forceSyncButton"));
    buttons->addWidget(syncNowButton);
    buttons->addWidget(forceSyncButton);
    buttons->addStretch();
    sync->addWidget(syncButtonsWidget);
    layout->addLayout(sync);
    connect(syncNowButton, &QPushButton::clicked, this, &SettingsScreen::syncNow);
    connect(forceSyncButton, &QPushButton::clicked, this, &SettingsScreen::forceFullSync);

    addSectionBreak(layout);
    layout->addWidget(makeSectionHeader(
        tr("Backup & Restore"), tr("Save or restore your data to a portable backup file.")));
    auto *backup = new QHBoxLayout;
    backup->setContentsMargins(12, 0, 0, 0);
    backup->setSpacing(8);
    auto *exportButton = new QPushButton(tr("Export Backup"), page);
    exportButton->setObjectName(QStringLiteral("exportBackupButton"));
    auto *importButton = new QPushButton(tr("Import Backup"), page);
    importButton->setObjectName(QStringLiteral("importBackupButton"));
    backup->addWidget(exportButton);
    backup->addWidget(importButton);
    backup->addStretch();
    layout->addLayout(backup);
    connect(exportButton, &QPushButton::clicked, this, [this, exportButton] { exportBackup(exportButton); });
    connect(importButton, &QPushButton::clicked, this, [this, importButton] { importBackup(importButton); });

    addSectionBreak(layout);
    // Holds header, list and button together, so loadDeletedAccounts() can hide the section in one
    // step when there is nothing to restore.
    deletedAccountsWidget = new QWidget(page);
    deletedAccountsWidget->setObjectName(QStringLiteral("deletedAccountsWidget"));
    auto *deleted = new QVBoxLayout(deletedAccountsWidget);
    deleted->setContentsMargins(0, 0, 0, 0);
    deleted->setSpacing(8);
    deleted->addWidget(
        makeSectionHeader(tr("Deleted Accounts"), tr("Accounts you've deleted can be restored here.")));
    deletedAccountsList = new QListWidget(deletedAccountsWidget);
    deletedAccountsList->setObjectName(QStringLiteral("deletedAccountsList"));
    deletedAccountsList->setMaximumHeight(120);
    deletedAccountsList->setFrameShape(QFrame::StyledPanel);
    deleted->addWidget(deletedAccountsList);
    auto *restoreRow = new QHBoxLayout;
    restoreRow->addStretch();
    restoreButton = new QPushButton(tr("Restore Selected"), deletedAccountsWidget);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    restoreButton->setStyleSheet(primaryButtonStyleSheet());
    // Stays off until a row is current. The handler below turns it on for rows from 0 up and off
    // for -1, which the list reports when no row is current.
    restoreButton->setEnabled(false);
    restoreRow->addWidget(restoreButton);
    deleted->addLayout(restoreRow);
    layout->addWidget(deletedAccountsWidget);
    connect(deletedAccountsList, &QListWidget::currentRowChanged, this,
        [this](int row) { restoreButton->setEnabled(row >= 0); });
    connect(restoreButton, &QPushButton::clicked, this, &SettingsScreen::restoreSelectedAccount);
    layout->addStretch();
    return page;
}

QWidget *SettingsScreen::buildAboutPage()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = makePage(tr("About"), &layout);
    layout->addSpacing(16);
    auto *name = new QLabel(QStringLiteral("Tavrin Tallyworth"), page);
    applyFontRole(name, FontRole::PageTitle);
    layout->addWidget(name);
    // The version is read once, so it has to be set on the application before this screen is
    // built.
    versionLabel = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), page);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setStyleSheet(secondaryStyle());
    layout->addWidget(versionLabel);
    layout->addSpacing(16);
    auto *description
        = new QLabel(tr("A digital tallyworth register for tracking household finances."), page);
    description->setWordWrap(true);
    layout->addWidget(description);

    addSectionBreak(layout);
    auto *linksTitle = new QLabel(tr("Links"), page);
    applyFontRole(linksTitle, FontRole::Subtitle);
    layout->addWidget(linksTitle);
    auto *links = new QLabel(page);
    links->setTextFormat(Qt::RichText);
    // Makes the label open a clicked link itself; without it only the linkActivated signal would
    // be sent.
    links->setOpenExternalLinks(true);
    links->setContentsMargins(12, 0, 0, 0);
    // The label stays empty until applyPaletteColours() writes its text.
    m_linksLabel = links;
    layout->addWidget(links);
    layout->addStretch();

    auto *footer = new QLabel(tr("© Tavrin. All rights reserved.") + QLatin1Char('\n')
            + tr("This application uses the Qt framework under the LGPL v3 license."),
        page);
    footer->setTextFormat(Qt::PlainText);
    footer->setWordWrap(true);
    footer->setStyleSheet(secondaryStyle());
    applyFontRole(footer, FontRole::Small);
    layout->addWidget(footer);
    return page;
}

// Row and stack index are the same number. For -1, reported when the list loses its current row,
// the stack finds no page and keeps the one it shows.
void SettingsScreen::onCategoryChanged(int row)
{
    pageStack->setCurrentIndex(row);
}

// Hands over the code of the chosen item. The recolouring of this screen does not happen here but
// comes back through the manager's themeChanged signal.
void SettingsScreen::onThemeChanged(int index)
{
    appState->themeManager()->setTheme(themeCombo->itemData(index).toString());
}

// Works like onThemeChanged(); the list width follows through the fontScaleChanged signal.
void SettingsScreen::onFontScaleChanged(int index)
{
    appState->themeManager()->setFontScale(fontScaleCombo->itemData(index).toInt());
}

void SettingsScreen::onWeekStartChanged(int index)
{
    const int day = weekStartCombo->itemData(index).toInt();
    appState->preferencesRepository()->setInt(QStringLiteral("weekStartDay"), day);
    // weekStartDay() returns a reference, so this assignment changes the value for the running
    // program, while the preference written above keeps it for later.
    weekStartDay() = day;
}

void SettingsScreen::onLanguageChanged(int index)
{
    const QString code = languageCombo->itemData(index).toString();
    // Choosing the stored language again, or an item without a code, must neither write the
    // setting nor show the notice.
    if (code.isEmpty() || code == UiLanguageSetting::stored())
        return;
    UiLanguageSetting::store(code);
    QMessageBox::information(this, tr("Language Changed"),
        tr("The new language will take effect the next time you start Tavrin Tallyworth."));
}

void SettingsScreen::onRegisterOrderChanged(bool checked)
{
    // Stores the choice and does no more; the register itself is not touched from here.
    appState->preferencesRepository()->setBool(QStringLiteral("registerNewestFirst"), checked);
}

void SettingsScreen::onTwoLineModeChanged(bool checked)
{
    appState->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), checked);
}

// Reloads what can change outside this screen. The option controls are not read again, since they
// were filled when the pages were built. True allows one fetch of the user's details.
void SettingsScreen::refresh()
{
    loadDeletedAccounts();
    refreshSyncState(true);
}

// Rewrites the status lines from the account client, the engine and the preferences, keeping no
// state between calls. mayFetchUser tells a refresh asked for from outside from the follow-up that
// a finished fetch triggers.
void SettingsScreen::refreshSyncState(bool mayFetchUser)
{
    TavrAccount::AuthClient *auth = appState->accountServiceClient()->authClient();
    // Any state but Authenticated counts as signed out: the time line and the buttons are hidden,
    // and the engine is not asked. In the text below, escaping comes before the line break is
    // replaced; the other way round the tag itself would be escaped and shown as text.
    if (auth->state() != TavrAccount::AuthState::Authenticated) {
        // The label is rich text: the line break must become markup.
        syncStatusLabel->setText(tr("Not signed in.\nSign in via File › Tavrin Account to enable sync.")
                                     .toHtmlEscaped()
                                     .replace(QLatin1Char('\n'), QLatin1String("<br>")));
        lastSyncLabel->hide();
        syncButtonsWidget->hide();
        return;
    }

    const TavrAccount::User user = auth->currentUser();
    // Falls back from display name to e-mail to user id, so a user without profile data still gets
    // a name. The name later goes in through one arg() call together with the other values, so a
    // "%2" inside it is not taken for a placeholder.
    QString name = user.displayName;
    if (name.isEmpty())
        name = user.email;
    if (name.isEmpty())
        name = auth->currentUserId();

    SyncEngine *engine = appState->syncEngine();
    const SyncEngine::SyncState state = engine->state();
    // A state not named in the switch gets the default colour, so one added to the engine later
    // still shows. Syncing has a single colour for both palettes.
    QString colour;
    switch (state) {
    case SyncEngine::Idle:
        colour = byPalette("#66BB6A", "#2E7D32");
        break;
    case SyncEngine::Syncing:
        colour = QStringLiteral("#00897B");
        break;
    case SyncEngine::Error:
        colour = byPalette("#FF8A80", "#C62828");
        break;
    default:
        colour = byPalette("#FFA726", "#E65100");
        break;
    }
    // The name comes from the account service: escaped before it enters markup.
    syncStatusLabel->setText(
        tr("<b>Signed in as:</b> %1<br><b>Status:</b> <span style=\"color:%2\">%3</span>")
            .arg(name.toHtmlEscaped(), QColor(colour).name(), SyncEngine::stateText(state).toHtmlEscaped()));

    QString lastSync;
    // The time is kept as ISO text. Text that parses is shown in local time; text that does not is
    // shown exactly as stored; an empty or absent value means no sync has been recorded.
    const QString stored = appState->preferencesRepository()->value(lastSyncKey);
    if (!stored.isEmpty()) {
        const QDateTime moment = QDateTime::fromString(stored, Qt::ISODate);
        if (moment.isValid())
            lastSync = tr("Last synced: %1").arg(shortDateTimeText(moment.toLocalTime()));
        else
            lastSync = tr("Last synced: %1").arg(stored);
    } else {
        lastSync = tr("Never synced");
    }
    // The error becomes a second line of the same label, and only while the engine is in its error
    // state, so an old message does not linger after recovery.
    if (state == SyncEngine::Error && !engine->lastError().isEmpty())
        lastSync += tr("\nError: %1").arg(engine->lastError());
    lastSyncLabel->setText(lastSync);
    // Undoes the hiding done by an earlier pass while signed out.
    lastSyncLabel->show();
    syncButtonsWidget->show();

    // With both fields empty, the status line above can show no more than the user id, which is
    // when a fetch is worth making.
    if (mayFetchUser && user.displayName.isEmpty() && user.email.isEmpty()) {
        // One fetch per outside refresh: the follow-up refresh never fetches,
        // so a failing request is not repeated.
        QPointer<SettingsScreen> self(this);
        // The reply may arrive after the screen has been destroyed; the guarded pointer is null by
        // then and the reply is dropped.
        auth->fetchCurrentUser([self](const TavrAccount::User &) {
            if (self)
                self->refreshSyncState(false);
        });
    }
}

void SettingsScreen::syncNow()
{
    appState->syncEngine()->syncNow();
    syncNowButton->setEnabled(false);
    syncNowButton->setText(tr("Syncing..."));
    // False because the full sync button was not locked here.
    waitForSyncEnd(false);
}

// Asks first, then marks the rows of five repositories as pending, drops the stored sync time and
// starts a cycle. Marking has to come before syncNow(), so that the cycle meets rows already
// marked.
void SettingsScreen::forceFullSync()
{
    QMessageBox box(QMessageBox::Question, tr("Force Full Sync"),
        tr("This will re-upload every local row to the server and re-download all server data. Use this if "
           "data appears out of sync between devices.\n\nContinue?"),
        QMessageBox::Yes | QMessageBox::No, this);
    // "No" is the default, so pressing Enter out of habit starts nothing. Closing the box does not
    // return "Yes" either and ends in the same early return.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;

    // Each call returns a count, which is used only for the log line below.
    const int accounts = appState->accountRepository()->markAllPendingForResync();
    const int categories = appState->categoryRepository()->markAllPendingForResync();
    const int transactions = appState->transactionRepository()->markAllPendingForResync();
    const int recurring = appState->recurringRepository()->markAllPendingForResync();
    const int reconciliations = appState->reconciliationRepository()->markAllPendingForResync();
    qCInfo(lcSettingsScreen).noquote()
        << QStringLiteral("Force Full Sync: marked pending — accounts: %1 categories: %2 transactions: %3 "
                          "recurrings: %4 reconciliations: %5")
               .arg(accounts)
               .arg(categories)
               .arg(transactions)
               .arg(recurring)
               .arg(reconciliations);
    // Until a new time is stored under this key, refreshSyncState() reports "Never synced".
    appState->preferencesRepository()->remove(lastSyncKey);

    appState->syncEngine()->syncNow();
    syncNowButton->setEnabled(false);
    forceSyncButton->setEnabled(false);
    syncNowButton->setText(tr("Syncing..."));
    // True because both buttons were locked above and both have to be released.
    waitForSyncEnd(true);
}

// Releases the buttons when the cycle ends. The wait is over at the first state change that finds
// the engine in anything but Syncing, so an error ends it just as Idle does.
void SettingsScreen::waitForSyncEnd(bool forceButtonToo)
{
    // isSignedIn is a callable that may be unset, hence the test before the call below. When it is
    // unset, or a cycle is running, the method waits for the signal.
    SyncEngine *engine = appState->syncEngine();
    // A signed-out engine only settles to Idle, often without a state change
    // to report: nothing will come to re-enable the buttons, so do it now.
    if (!engine->isCycleRunning() && engine->isSignedIn && !engine->isSignedIn()) {
        finishSyncWait(forceButtonToo);
        return;
    }
    // The handler has to disconnect itself, but its connection exists only once connect() has
    // returned. The lambda therefore captures a shared pointer that the assignment below fills in,
    // and it keeps that pointer alive for as long as it needs it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection
        = connect(engine, &SyncEngine::stateChanged, this, [this, engine, connection, forceButtonToo] {
              // A change into Syncing is the start of the work and not its end, so the wait goes
              // on.
              if (engine->state() == SyncEngine::Syncing)
                  return;
              // Makes the handler run once. Without this, each later cycle would call it again for
              // every earlier wait.
              disconnect(*connection);
              finishSyncWait(forceButtonToo);
          });
}

// Takes back what syncNow() or forceFullSync() did to the buttons. forceButtonToo has to be true
// if the full sync button was locked, otherwise it stays disabled.
void SettingsScreen::finishSyncWait(bool forceButtonToo)
{
    syncNowButton->setEnabled(true);
    syncNowButton->setText(tr("Sync Now"));
    if (forceButtonToo)
        forceSyncButton->setEnabled(true);
    // The cycle may have changed the sync time, the error text and the set of deleted accounts, so
    // they are read again.
    refresh();
}

// Rebuilds the list from the repository and hides the whole section when no account is deleted.
// Any selection the user had is lost.
void SettingsScreen::loadDeletedAccounts()
{
    deletedAccountsList->clear();
    restoreButton->setEnabled(false);
    const QList<Account> accounts = appState->accountRepository()->findDeleted();
    deletedAccountsWidget->setVisible(!accounts.isEmpty());
    for (const Account &account : accounts) {
        auto *item = new QListWidgetItem(account.name, deletedAccountsList);
        // Two accounts may bear the same name, so the id travels with the item and is what
        // restoreSelectedAccount() reads.
        item->setData(Qt::UserRole, account.id);
    }
    // Clearing and refilling may have moved the current row; nothing is
    // selected after a reload.
    deletedAccountsList->setCurrentRow(-1);
    // Repeated after the refill, because the row handler may have enabled the button while items
    // were being added.
    restoreButton->setEnabled(false);
}

void SettingsScreen::restoreSelectedAccount()
{
    const QListWidgetItem *item = deletedAccountsList->currentItem();
    if (!item)
        return;
    restoreDeletedAccount(item->data(Qt::UserRole).toString());
}

// Restores the rows that belong to the account and then the account itself. The account is looked
// up before restore() is called, because its deletion time decides which rows return. If it is not
// found or carries no deletion time, the rows are left alone and only restore() is called. An
// empty id does nothing.
void SettingsScreen::restoreDeletedAccount(const QString &accountId)
{
    if (accountId.isEmpty())
        return;
    const std::optional<Account> account = appState->accountRepository()->findById(accountId);
    if (account && account->deletedAt) {
        // Rows deleted together with the account (within ten seconds before
        // it) come back; rows deleted earlier on their own stay deleted.
        const QString cutoff = account->deletedAt->toUTC().addSecs(-10).toString(Qt::ISODate);
        // For an account deleted at 12:00:30 UTC the cutoff is 12:00:20: a transaction deleted at
        // 12:00:25 comes back, one deleted at 11:00:00 does not. The same cutoff goes to all three
        // repositories, so they agree on what belonged to the deletion.
        appState->transactionRepository()->restoreByAccount(accountId, cutoff);
        appState->recurringRepository()->restoreByAccount(accountId, cutoff);
        appState->reconciliationRepository()->restoreByAccount(accountId, cutoff);
    }
    appState->accountRepository()->restore(accountId);
    // Takes the restored account off the list, and hides the section if it was the last one.
    loadDeletedAccounts();
    // Sent last, so that listeners who reload on this signal find the account and its rows already
    // restored.
    emit deletedAccountRestored();
}
