#include "ZipArchive.h"

#include <QBuffer>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

#include <cstring>

namespace {

constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr quint32 centralHeaderSignature = 0x02014b50;
constexpr quint32 endRecordSignature = 0x06054b50;
constexpr int localHeaderSize = 30;
constexpr int centralHeaderSize = 46;
constexpr int endRecordSize = 22;

quint16 readU16(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint16(u[0] | (u[1] << 8));
}

quint32 readU32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

void writeU16(char *p, quint16 value)
{
    p[0] = char(value & 0xff);
    p[1] = char(value >> 8);
}

void writeU32(char *p, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((value >> (8 * i)) & 0xff);
}

} // namespace

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() = default;

void ZipArchive::startWriting()
{
    m_written.clear();
    m_buffer = std::make_unique<QBuffer>(&m_written);
    m_buffer->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QZipWriter>(m_buffer.get());
    // Entries are stored, not deflated: Qt's writer sets up a fresh zlib
    // stream (a quarter megabyte) per entry, which for a ledger of many small
    // rows costs far more than the space it saves.
    m_writer->setCompressionPolicy(QZipWriter::NeverCompress);
}

void ZipArchive::addFile(const QString &name, const QByteArray &content)
{
    if (!m_writer)
        startWriting();
    // QBuffer grows its array to the exact size of each write, which makes
    // many small entries quadratic; keep capacity ahead geometrically.
    const qsizetype needed = m_written.size() + content.size() + name.size() * 3 + 128;
    if (needed > m_written.capacity())
        m_written.reserve(qMax(needed, m_written.capacity() * 2));
    m_writer->addFile(name, content);
}

QByteArray ZipArchive::finish()
{
    // An archive without entries still needs its end record.
    if (!m_writer)
        startWriting();
    m_writer->close();
    const bool ok = m_writer->status() == QZipWriter::NoError;
    m_writer.reset();
    m_buffer.reset();
    QByteArray bytes = ok ? std::move(m_written) : QByteArray();
    m_written = QByteArray();
    bytes.squeeze();
    return bytes;
}

bool ZipArchive::load(const QByteArray &archive)
{
    m_entries.clear();
    m_archive.clear();
    const qint64 size = archive.size();
    if (size < endRecordSize)
        return false;
    const char *data = archive.constData();

    // The end record sits in the last 22 bytes plus at most a 65535-byte
    // comment; its comment must end exactly at the end of the data.
    qint64 endPos = -1;
    const qint64 lowest = qMax<qint64>(0, size - endRecordSize - 0xffff);
    for (qint64 pos = size - endRecordSize; pos >= lowest; --pos) {
        if (readU32(data + pos) == endRecordSignature
            && pos + endRecordSize + readU16(data + pos + 20) == size) {
            endPos = pos;
            break;
        }
    }
    if (endPos < 0)
        return false;

    const quint16 diskNumber = readU16(data + endPos + 4);
    const quint16 directoryDisk = readU16(data + endPos + 6);
    const quint16 countLow = readU16(data + endPos + 10);
    const qint64 directorySize = readU32(data + endPos + 12);
    const qint64 directoryOffset = readU32(data + endPos + 16);
    if (diskNumber != 0 || directoryDisk != 0 || directoryOffset + directorySize > endPos)
        return false;

    // Walk the directory by its size, not by the 16-bit count.
    QList<Entry> entries;
    qint64 pos = directoryOffset;
    const qint64 directoryEnd = directoryOffset + directorySize;
    while (pos < directoryEnd) {
        if (pos + centralHeaderSize > directoryEnd || readU32(data + pos) != centralHeaderSignature)
            return false;
        const int nameLength = readU16(data + pos + 28);
        const int extraLength = readU16(data + pos + 30);
        const int commentLength = readU16(data + pos + 32);
        const qint64 recordEnd = pos + centralHeaderSize + nameLength + extraLength + commentLength;
        if (recordEnd > directoryEnd)
            return false;
        Entry entry;
        entry.centralOffset = pos;
        entry.compressedSize = readU32(data + pos + 20);
        entry.uncompressedSize = readU32(data + pos + 24);
        entry.localOffset = readU32(data + pos + 42);
        const QByteArray rawName(data + pos + centralHeaderSize, nameLength);
        entry.name
            = (readU16(data + pos + 8) & 0x0800) ? QString::fromUtf8(rawName) : QString::fromLatin1(rawName);
        if (entry.localOffset + localHeaderSize > directoryOffset)
            return false;
        entries.append(entry);
        pos = recordEnd;
    }
    if (pos != directoryEnd || quint16(entries.size() & 0xffff) != countLow)
        return false;

    m_archive = archive;
    m_entries = entries;
    return true;
}

QString ZipArchive::entryName(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).name : QString();
}

int ZipArchive::indexOf(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == name)
            return i;
    }
    return -1;
}

QByteArray ZipArchive::entryData(int index, bool *ok) const
{
    if (ok)
        *ok = false;
    if (index < 0 || index >= m_entries.size())
        return QByteArray();
    const Entry &entry = m_entries.at(index);
    if (entry.uncompressedSize > maxEntrySize || entry.compressedSize > maxEntrySize)
        return QByteArray();

    const char *data = m_archive.constData();
    const qint64 local = entry.localOffset;
    if (readU32(data + local) != localHeaderSignature)
        return QByteArray();
    const qint64 payload = local + localHeaderSize + readU16(data + local + 26) + readU16(data + local + 28);
    if (payload + entry.compressedSize > m_archive.size())
        return QByteArray();
    if (entry.compressedSize == 0 && entry.uncompressedSize == 0) {
        if (ok)
            *ok = true;
        return QByteArray();
    }

    // Hand Qt's reader a one-entry archive of this entry alone (renamed to
    // "e"), so that decompression never scans the other entries' names.
    static const QByteArray shortName("e");
    QByteArray single;
    single.reserve(localHeaderSize + 1 + entry.compressedSize + centralHeaderSize + 1 + endRecordSize);
    single.append(data + local, localHeaderSize);
    writeU16(single.data() + 26, 1);
    writeU16(single.data() + 28, 0);
    single.append(shortName);
    single.append(data + payload, entry.compressedSize);
    const qint64 centralStart = single.size();
    single.append(data + entry.centralOffset, centralHeaderSize);
    char *central = single.data() + centralStart;
    writeU16(central + 28, 1);
    writeU16(central + 30, 0);
    writeU16(central + 32, 0);
    writeU32(central + 42, 0);
    single.append(shortName);
    char end[endRecordSize];
    std::memset(end, 0, sizeof end);
    writeU32(end, endRecordSignature);
    writeU16(end + 8, 1);
    writeU16(end + 10, 1);
    writeU32(end + 12, quint32(single.size() - centralStart));
    writeU32(end + 16, quint32(centralStart));
    single.append(end, endRecordSize);

    QBuffer buffer(&single);
    buffer.open(QIODevice::ReadOnly);
    QZipReader reader(&buffer);
    const QByteArray content = reader.fileData(QString::fromLatin1(shortName));
    if (content.size() != entry.uncompressedSize)
        return QByteArray();
    if (ok)
        *ok = true;
    return content;
}
