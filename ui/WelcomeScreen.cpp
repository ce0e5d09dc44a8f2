/*
 * Builds the page that greets a user: icon, headline, a card with three numbered steps, an offline
 * note and two buttons. The constructor stacks these in one column of limited width inside a
 * scroll area, and takes the card from buildCard, which in turn gets its rows from buildStepRow.
 * The page performs no action itself; clicks leave it as signals.
 */
#include "WelcomeScreen.h"

#include "FontRole.h"
#include "StyleHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString stepColour = QStringLiteral("#4DB6AC");
const QString offlineNoteColour = QStringLiteral("#6E8A7E");

QString colourStyle(const QString &colour)
{
    return QStringLiteral("color: %1;").arg(colour);
}

} // namespace

WelcomeScreen::WelcomeScreen(AppState *state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("WelcomeScreen"));
    // Read once, so the colours chosen from it stay fixed for the life of the page.
    const bool dark = isDarkPalette();

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("welcomeScroll"));
    // Lets the content follow the width of the viewport. Otherwise it would keep its own size, and
    // long labels would not wrap to a narrow window.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Text wraps instead of running past the edge, so the page scrolls vertically only.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pageLayout->addWidget(scroll);

    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(40, 40, 40, 40);
    contentLayout->setSpacing(0);
    contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *column = new QWidget(content);
    column->setObjectName(QStringLiteral("welcomeColumn"));
    column->setMaximumWidth(560);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    // Centred between two stretches rather than by alignment: an aligned
    // widget only ever gets its size hint, which for wrapping labels is far
    // narrower than the 560 pixels the column may take.
    auto *centring = new QHBoxLayout;
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch(1);
    // The large factor gives the column nearly all the width until it reaches its maximum. In a
    // viewport 1000 wide, the margins leave 920: the column stops at 560 and the stretches share
    // the other 360, about 180 on each side. At 500 wide, 420 remain and the column takes almost
    // all of it.
    centring->addWidget(column, 1000);
    centring->addStretch(1);
    contentLayout->addLayout(centring);

    auto *icon = new QLabel(column);
    icon->setObjectName(QStringLiteral("welcomeIcon"));
    // Fits the icon into 80 by 80 without distorting it. If the resource is missing, the pixmap is
    // null and the label stays blank.
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/icons/app_icon.png"))
                        .scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignCenter);
    columnLayout->addWidget(icon, 0, Qt::AlignHCenter);
    columnLayout->addSpacing(20);

    auto *headline = new QLabel(tr("Welcome to\nTavrin Tallyworth"), column);
    headline->setObjectName(QStringLiteral("welcomeHeadline"));
    applyFontRole(headline, FontRole::PageTitle);
    headline->setAlignment(Qt::AlignCenter);
    headline->setWordWrap(true);
    columnLayout->addWidget(headline);
    columnLayout->addSpacing(8);

    auto *subtitle = new QLabel(tr("A digital tallyworth register."), column);
    subtitle->setObjectName(QStringLiteral("welcomeSubtitle"));
    applyFontRole(subtitle, FontRole::Subtitle);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(colourStyle(dark ? QStringLiteral("#8FAF9F") : QStringLiteral("#4A6358")));
    columnLayout->addWidget(subtitle);
    columnLayout->addSpacing(24);

    QWidget *card = buildCard(dark);
    // buildCard returns the card without a parent; from here the column owns it.
    card->setParent(column);
    columnLayout->addWidget(card);
    columnLayout->addSpacing(16);

    auto *offlineNote = new QLabel(tr("Works fully offline. Your data stays on this device."), column);
    offlineNote->setObjectName(QStringLiteral("welcomeOfflineNote"));
    offlineNote->setAlignment(Qt::AlignCenter);
    offlineNote->setWordWrap(true);
    applyFontRole(offlineNote, FontRole::Small);
    offlineNote->setStyleSheet(colourStyle(offlineNoteColour));
    columnLayout->addWidget(offlineNote);
    columnLayout->addSpacing(24);

    auto *createButton = new QPushButton(tr("Create Your First Account"), column);
    createButton->setObjectName(QStringLiteral("createAccountButton"));
    createButton->setStyleSheet(primaryButtonStyleSheet());
    createButton->setMinimumHeight(40);
    createButton->setCursor(Qt::PointingHandCursor);
    columnLayout->addWidget(createButton);
    columnLayout->addSpacing(20);

    auto *signInLink = new QPushButton(tr("Already have an account? Sign In"), column);
    signInLink->setObjectName(QStringLiteral("signInLink"));
    signInLink->setFlat(true);
    signInLink->setCursor(Qt::PointingHandCursor);
    signInLink->setStyleSheet(colourStyle(stepColour));
    columnLayout->addWidget(signInLink, 0, Qt::AlignHCenter);

    // Set after the content has its layout, as QScrollArea requires: a layout added later would
    // leave the content invisible. The scroll area takes ownership of it.
    scroll->setWidget(content);

    connect(createButton, &QPushButton::clicked, this, &WelcomeScreen::createAccountRequested);
    connect(signInLink, &QPushButton::clicked, this, &WelcomeScreen::signInRequested);
}

// The caller must give the returned card a parent, or nothing deletes it. The rows and labels
// inside belong to the card.
QWidget *WelcomeScreen::buildCard(bool dark)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("HowItWorksCard"));
    // Without this a plain QWidget ignores the border of its style sheet.
    card->setAttribute(Qt::WA_StyledBackground, true);
    // The selector must match the object name set above. It keeps the border on the card; a bare
    // rule would also pass to the labels inside.
    card->setStyleSheet(QStringLiteral("#HowItWorksCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(dark ? QStringLiteral("#2A4038") : QStringLiteral("#D8E0DB")));
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);

    auto *title = new QLabel(tr("How it works"), card);
    title->setObjectName(QStringLiteral("howItWorksTitle"));
    applyFontRole(title, FontRole::Subtitle);
    layout->addWidget(title);
    layout->addSpacing(4);

    layout->addWidget(buildStepRow(
        1, tr("Add an account (checking, savings, credit card, or any account you'd like to track)."), card));
    layout->addWidget(buildStepRow(2, tr("Record transactions as you spend."), card));
    layout->addWidget(buildStepRow(3, tr("Reconcile when your statement arrives."), card));
    return card;
}

// Builds one row with the number on the left and the wrapping text beside it. The row belongs to
// the given parent, but the caller still has to add it to a layout.
QWidget *WelcomeScreen::buildStepRow(int number, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("step%1").arg(number));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);

    auto *numberLabel = new QLabel(QString::number(number) + QLatin1Char('.'), row);
    applyFontRole(numberLabel, FontRole::BodyMedium);
    numberLabel->setStyleSheet(colourStyle(stepColour));
    // A fixed width lines up the step texts: with the spacing of 12, each starts 32 pixels from
    // the left edge of its row.
    numberLabel->setFixedWidth(20);
    numberLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the number beside the first line when the text wraps over several.
    layout->addWidget(numberLabel, 0, Qt::AlignTop);

    auto *textLabel = new QLabel(text, row);
    textLabel->setObjectName(QStringLiteral("stepText"));
    textLabel->setWordWrap(true);
    // The stretch gives the text all the width the number leaves, so it wraps as late as possible.
    layout->addWidget(textLabel, 1);
    return row;
}
