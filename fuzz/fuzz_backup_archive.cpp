// The backup archive and its records: the ZIP reader with its size caps, and
// a whole restore into a scratch ledger, rolled back after each input.
#include "BackupService.h"
#include "Database.h"
#include "ZipArchive.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Ledger
{
    Ledger()
    {
        static int argc = 1;
        static char name[] = "fuzz_backup_archive";
        static char *argv[] = { name, nullptr };
        app = new QCoreApplication(argc, argv);
        if (!dir.isValid() || !database.open(dir.filePath(QStringLiteral("fuzz.db"))) || !database.runMigrations())
            std::abort();
    }
    QCoreApplication *app = nullptr;
    QTemporaryDir dir;
    Database database;
    BackupService backup { &database };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Ledger *ledger = new Ledger;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    ZipArchive zip;
    if (zip.load(bytes)) {
        for (int i = 0; i < zip.entryCount(); ++i) {
            bool ok = false;
            ZipArchive::EntryError error = ZipArchive::EntryError::None;
            const QByteArray content = zip.entryData(i, &ok, &error);
            if (content.size() > ZipArchive::maxEntrySize || (ok && error != ZipArchive::EntryError::None))
                std::abort();
            (void)QJsonDocument::fromJson(content).object();
        }
    }

    // A restore in a transaction of its own that is always rolled back, so
    // that every input starts from the same empty ledger.
    if (!ledger->database.beginTransaction())
        std::abort();
    const auto mode = static_cast<BackupService::ImportMode>(size > 0 ? data[0] % 3 : 1);
    const BackupService::ImportResult result = ledger->backup.importBackup(bytes, mode);
    if (result.rejected && (result.totalImported() != 0 || result.errors.size() != 1))
        std::abort();
    ledger->database.rollback();
    if (ledger->database.inTransaction())
        std::abort();
    return 0;
}
