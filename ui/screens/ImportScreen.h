#pragma once

#include "ImportService.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AppState;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

// Brings transactions in from one CSV file (into one account, with a column
// mapping chosen on screen) or from QIF files (each source account of the
// files mapped to a new, an existing or no account), then shows a summary.
// The writing itself is ImportService's; accounts the screen creates are
// stored before the import starts and stay when it is rolled back.
class ImportScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportScreen)

public:
    // One QIF source account on screen. The combo box belongs to the
    // mapping form layout, not to this record.
    struct QifMapRow
    {
        QString sourceName;
        QString displayName;
        int suggestedAccountType = 0;
        QComboBox *combo = nullptr;
    };

    explicit ImportScreen(AppState *state, QWidget *parent = nullptr);
    ~ImportScreen() override;

    // reset(), then refills the target accounts; the first one is current.
    void reload();
    // Back to an empty first page; the mapping choices stay.
    void reset();
    // Refills the target accounts and keeps the current one when it is still there.
    void reloadAccounts();

    void buildQifMapRows(const QList<ImportService::QifAccountInfo> &accounts);
    void clearQifMapRows();

    QString filePath() const { return m_filePath; }
    QStringList qifFiles() const { return m_qifFiles; }
    const QList<QifMapRow> &qifMapRows() const { return m_qifMapRows; }

    // The summary text shown after an import.
    static QString summaryText(const ImportService::ImportResult &result);

public Q_SLOTS:
    void selectFile();
    void runImport();

Q_SIGNALS:
    void importCompleted();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void onFormatToggled();
    void onDone();
    void loadCsvPreview();
    void refillColumnCombo(QComboBox *combo, int columnCount, bool withNone);
    void fillAccountCombo();
    bool createTargetAccount(QString *accountId);
    QHash<QString, QString> buildQifSourceMap(QList<Account> *newAccounts);
    bool isCsvChosen() const;

    AppState *m_state;
    QRadioButton *m_csvRadio = nullptr;
    QRadioButton *m_qifRadio = nullptr;
    QButtonGroup *m_formatGroup = nullptr;
    QComboBox *m_accountCombo = nullptr;
    QLabel *m_fileLabel = nullptr;
    QString m_filePath;
    QStringList m_qifFiles;
    QComboBox *m_dateColumnCombo = nullptr;
    QComboBox *m_payeeColumnCombo = nullptr;
    QComboBox *m_amountColumnCombo = nullptr;
    QComboBox *m_memoColumnCombo = nullptr;
    QComboBox *m_categoryColumnCombo = nullptr;
    QComboBox *m_dateFormatCombo = nullptr;
    QCheckBox *m_headerCheck = nullptr;
    QTableWidget *m_previewTable = nullptr;
    QWidget *m_csvPanel = nullptr;
    QWidget *m_qifPanel = nullptr;
    QLabel *m_accountLabel = nullptr;
    QList<QifMapRow> m_qifMapRows;
    QPlainTextEdit *m_resultText = nullptr;
    QStackedWidget *m_pages = nullptr;
    QList<QStringList> m_csvRows;
    // An import has finished and importCompleted has not been sent for it yet.
    bool m_completionPending = false;
};
