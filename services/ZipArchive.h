#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

struct zip;
struct zip_source;

// A ZIP archive held in memory: ZIP64, any number of entries, stored or
// deflated entries written by any tool (read on libzip). Writing: addFile()
// for each entry, then finish(). Reading: load(), then the entries by index. An entry
// is never read past the size its directory declares, nor past
// maxEntrySize, so a crafted archive cannot make a read take unbounded
// memory.
class ZipArchive final
{
public:
    ZipArchive();
    ~ZipArchive();

    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // The largest entry that is read.
    static constexpr qint64 maxEntrySize = 64 * 1024 * 1024;

    // Why an entry could not be read.
    enum class EntryError {
        None,
        NoSuchEntry,
        TooLarge, // it declares more than maxEntrySize
        LargerThanDeclared, // its data holds more than it declares
        Damaged, // unreadable data, a wrong checksum, an unknown method
    };

    // The entry is written as it is (stored, not deflated): deflating many
    // small rows costs more time than the space it saves.
    // Each entry goes into the archive's bytes at once.
    void addFile(const QString &name, const QByteArray &content);
    void addFile(const QByteArray &utf8Name, const char *content, qsizetype size);
    // Ends the archive and returns its bytes; empty when writing failed.
    QByteArray finish();

    // False when the bytes are not a readable ZIP archive.
    bool load(const QByteArray &archive);
    int entryCount() const { return int(m_names.size()); }
    QString entryName(int index) const;
    // -1 when no entry has the name.
    int indexOf(const QString &name) const;
    // The uncompressed bytes; ok false (and error, when given, the reason)
    // when the entry cannot be read.
    QByteArray entryData(int index, bool *ok = nullptr, EntryError *error = nullptr) const;

private:
    void close();

    QByteArray m_written; // local headers and contents written so far
    QByteArray m_directory; // their central directory records
    QSet<QByteArray> m_writtenNames;
    qint64 m_writtenCount = 0;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
    bool m_writeFailed = false;
    QByteArray m_archive; // the bytes being read; libzip reads them in place
    zip_source *m_source = nullptr;
    zip *m_zip = nullptr;
    QList<QString> m_names;
};
