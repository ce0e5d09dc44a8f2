#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QBuffer;
class QZipWriter;

// A ZIP archive held in memory, on top of Qt's private ZIP reader and writer.
// Writing: addFile() for each entry, then finish(). Reading: load() checks
// the end-of-central-directory record and walks the central directory
// itself, because Qt's reader reports no error for bytes that are not an
// archive, keeps only the 16-bit entry count of the end record (losing
// entries beyond 65535) and finds entries by a linear scan of their names.
class ZipArchive final
{
public:
    ZipArchive();
    ~ZipArchive();

    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Entries larger than this are refused when read.
    static constexpr qint64 maxEntrySize = 64 * 1024 * 1024;

    void addFile(const QString &name, const QByteArray &content);
    // Ends the archive and returns its bytes; empty when writing failed.
    QByteArray finish();

    // False when the bytes are not a complete ZIP archive (no valid end
    // record, a central directory outside the data, or a truncated file).
    bool load(const QByteArray &archive);
    int entryCount() const { return int(m_entries.size()); }
    QString entryName(int index) const;
    // -1 when no entry has the name.
    int indexOf(const QString &name) const;
    // The uncompressed bytes; ok false when the entry cannot be read.
    QByteArray entryData(int index, bool *ok = nullptr) const;

private:
    struct Entry
    {
        QString name;
        qint64 centralOffset = 0; // of its central directory record
        qint64 localOffset = 0;
        qint64 compressedSize = 0;
        qint64 uncompressedSize = 0;
    };

    void startWriting();

    QByteArray m_written; // the buffer's storage, grown ahead of the writer
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QZipWriter> m_writer;
    QByteArray m_archive;
    QList<Entry> m_entries;
};
