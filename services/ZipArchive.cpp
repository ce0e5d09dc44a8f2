/*
 * Builds ZIP archives in memory by laying out the records byte by byte, and reads them through
 * libzip. On the writing side addFile() appends a local header and content to one buffer and a
 * directory record to another; finish() joins the two, adds the end records and clears the state
 * for the next archive. On the reading side load() opens the bytes and caches the entry names,
 * whose positions are the indexes entryData() takes. The two sides share no members, so loading
 * leaves a half-written archive alone.
 */
#include "ZipArchive.h"

#include <QHash>

#include <algorithm>
#include <ctime>
#include <limits>

#include <zip.h>

namespace {

// The CRC-32 of ZIP entries, eight bytes a step.
struct Crc32Tables
{
    // table[0] is the plain byte table; table[k][i] is the CRC contribution of byte i with k more
    // bytes behind it.
    quint32 table[8][256];

    Crc32Tables()
    {
        // For i = 128, seven plain shifts leave 1 and the eighth step gives table[0][128] =
        // 0xedb88320.
        for (quint32 i = 0; i < 256; ++i) {
            quint32 crc = i;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
            table[0][i] = crc;
        }
        // Row k pushes row k - 1 through one more zero byte by way of table[0], so table[0] has to
        // be complete before this loop.
        for (quint32 i = 0; i < 256; ++i) {
            for (int k = 1; k < 8; ++k)
                table[k][i] = (table[k - 1][i] >> 8) ^ table[0][table[k - 1][i] & 0xff];
        }
    }
};

// Takes eight bytes a step and the rest singly: 20 bytes make two wide steps and four single ones.
// Empty input yields 0, since the start value and the final inversion cancel out.
quint32 crc32(const char *data, qsizetype size)
{
    static const Crc32Tables tables;
    const auto &t = tables.table;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    quint32 crc = 0xffffffffu;
    while (size >= 8) {
        // Shifting single bytes together keeps the result independent of the host's byte order and
        // of the data's alignment. The first byte has seven behind it and uses t[7]; the last uses
        // t[0].
        const quint32 low = crc ^ (quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16
                                      | quint32(bytes[3]) << 24);
        crc = t[7][low & 0xff] ^ t[6][(low >> 8) & 0xff] ^ t[5][(low >> 16) & 0xff] ^ t[4][low >> 24]
            ^ t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
        bytes += 8;
        size -= 8;
    }
    while (size-- > 0)
        crc = (crc >> 8) ^ t[0][(crc ^ *bytes++) & 0xff];
    return crc ^ 0xffffffffu;
}

// Low byte first, the order ZIP uses: 0x033f goes out as 3f 03.
void put16(QByteArray &out, quint32 value)
{
    const char bytes[2] = { char(value & 0xff), char((value >> 8) & 0xff) };
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    const char bytes[4]
        = { char(value & 0xff), char((value >> 8) & 0xff), char((value >> 16) & 0xff), char((value >> 24) & 0xff) };
    out.append(bytes, 4);
}

void put64(QByteArray &out, quint64 value)
{
    put32(out, quint32(value & 0xffffffffu));
    put32(out, quint32(value >> 32));
}

bool isAscii(const QByteArray &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// Entries are written as libzip writes a stored entry on Unix: version 1.0
// needed, made by Unix 6.3, read and write for everyone, the UTF-8 flag only
// on a name that is not ASCII, no extra fields.
constexpr quint32 versionNeeded = 10;
constexpr quint32 versionNeededZip64 = 45;
constexpr quint32 versionMadeBy = 0x033f;
// The Unix mode sits in the upper 16 bits, giving 0x81b60000; the unsigned literal keeps the shift
// from overflowing an int.
constexpr quint32 unixFileAttributes = 0100666u << 16;
constexpr quint32 utf8NameFlag = 0x0800;
// The archive is one QByteArray.
constexpr qint64 largestArchive = std::numeric_limits<int>::max() - 1;

} // namespace

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive()
{
    close();
}

// Ends reading only; the members used for writing stay as they are. The libzip handles must go
// before m_archive is cleared, because they point into its bytes.
void ZipArchive::close()
{
    if (m_zip) {
        zip_discard(m_zip); // also frees the source it was opened on
        m_zip = nullptr;
        m_source = nullptr;
    }
    // Reached with a source only when no archive was opened on it. The branch above nulls m_source
    // so that it is not freed twice.
    if (m_source) {
        zip_source_free(m_source);
        m_source = nullptr;
    }
    m_names.clear();
    m_archive.clear();
}

void ZipArchive::addFile(const QString &name, const QByteArray &content)
{
    addFile(name.toUtf8(), content.constData(), content.size());
}

// Either appends the entry completely or marks the whole archive as failed. After a failure
// further calls do nothing until finish() resets the flag.
void ZipArchive::addFile(const QByteArray &utf8Name, const char *content, qsizetype size)
{
    if (m_writeFailed)
        return;
    if (m_writtenCount == 0) {
        // Every entry carries the local time the archive was begun.
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        if (localtime_r(&now, &local) && local.tm_year >= 80) {
            // Seconds are stored halved to fit five bits: 13:45:30 becomes 13 << 11 | 45 << 5 | 15
            // = 0x6daf.
            m_dosTime = quint16((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec >> 1));
            m_dosDate = quint16(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
        } else {
            m_dosTime = 0;
            // Month 1 and day 1 of the first DOS year, because a zero month or day is no valid
            // date.
            m_dosDate = (1 << 5) | 1;
        }
    }
    const qint64 offset = m_written.size();
    const qint64 grown = offset + 30 + utf8Name.size() + size;
    // The 98 bytes are the most finish() can add: 56 for the ZIP64 record, 20 for its locator, 22
    // for the end record. Keeping the total below 2 GiB also lets sizes and offsets fit their
    // 32-bit fields. A first entry "a.txt" of 10 bytes takes 30 + 5 + 10 = 45 here and 46 + 5 = 51
    // in the directory.
    if (utf8Name.size() > 0xffff || grown + m_directory.size() + 46 + utf8Name.size() + 98 > largestArchive
        || m_writtenNames.contains(utf8Name)) {
        m_writeFailed = true;
        return;
    }
    m_writtenNames.insert(utf8Name);
    const quint32 flags = isAscii(utf8Name) ? 0 : utf8NameFlag;
    const quint32 crc = crc32(content, size);

    if (m_written.capacity() < grown)
        m_written.reserve(std::min<qint64>(largestArchive, std::max<qint64>(grown, m_written.capacity() * 2)));
    // The fixed parts are laid out here and appended whole.
    char local[30];
    // The lambdas hold this pointer by reference, so pointing it at another buffer redirects them.
    // They check no bounds: the fields written must add up to exactly the buffer's size.
    char *at = local;
    const auto field16 = [&at](quint32 value) {
        *at++ = char(value & 0xff);
        *at++ = char((value >> 8) & 0xff);
    };
    const auto field32 = [&at](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            *at++ = char((value >> shift) & 0xff);
    };
    field32(0x04034b50);
    field16(versionNeeded);
    field16(flags);
    field16(0); // stored
    field16(m_dosTime);
    field16(m_dosDate);
    field32(crc);
    // Compressed and uncompressed size are equal for a stored entry.
    field32(quint32(size));
    field32(quint32(size));
    field16(quint32(utf8Name.size()));
    field16(0); // no extra fields
    m_written.append(local, sizeof local);
    m_written.append(utf8Name);
    m_written.append(content, size);

    char central[46];
    // From here the same lambdas fill the directory record, which must repeat the local header's
    // flags, time, checksum and sizes.
    at = central;
    field32(0x02014b50);
    field16(versionMadeBy);
    field16(versionNeeded);
    field16(flags);
    field16(0);
    field16(m_dosTime);
    field16(m_dosDate);
    field32(crc);
    field32(quint32(size));
    field32(quint32(size));
    field16(quint32(utf8Name.size()));
    field16(0); // extra fields
    field16(0); // comment
    field16(0); // disk
    field16(0); // internal attributes
    field32(unixFileAttributes);
    // Where this entry's local header starts, taken before anything was appended; after the
    // 45-byte entry above, the next one has 45.
    field32(quint32(offset));
    m_directory.append(central, sizeof central);
    m_directory.append(utf8Name);
    ++m_writtenCount;
}

// Leaves the object ready for a new archive on success and on failure. An archive without entries
// still gives 22 bytes, so an empty result means failure alone.
QByteArray ZipArchive::finish()
{
    const auto reset = [this] {
        m_written = QByteArray();
        m_directory = QByteArray();
        m_writtenNames.clear();
        m_writtenCount = 0;
        m_writeFailed = false;
    };
    if (m_writeFailed) {
        reset();
        return QByteArray();
    }
    // An empty ZIP is its end record alone.
    const qint64 directoryOffset = m_written.size();
    // Both sizes are needed below and must be read before m_written is moved from.
    const qint64 directorySize = m_directory.size();
    QByteArray bytes = std::move(m_written);
    bytes.reserve(directoryOffset + directorySize + 98);
    bytes.append(m_directory);
    // More entries than the end record can count need the ZIP64 records.
    const bool zip64 = m_writtenCount > 0xffff;
    // 65535 entries still fit the plain end record; one more adds these 76 bytes.
    if (zip64) {
        const qint64 recordOffset = bytes.size();
        put32(bytes, 0x06064b50);
        // 56 bytes in all, less the signature and this field: 56 - 12 = 44.
        put64(bytes, 44); // the record's size after this field
        put16(bytes, versionNeededZip64);
        put16(bytes, versionNeededZip64);
        put32(bytes, 0); // this disk
        put32(bytes, 0); // the directory's disk
        put64(bytes, quint64(m_writtenCount));
        put64(bytes, quint64(m_writtenCount));
        put64(bytes, quint64(directorySize));
        put64(bytes, quint64(directoryOffset));
        // The locator, which leads a reader from the end of the archive back to the ZIP64 record.
        put32(bytes, 0x07064b50);
        put32(bytes, 0); // the disk of the ZIP64 end record
        put64(bytes, quint64(recordOffset));
        put32(bytes, 1); // disks in all
    }
    // 70000 entries are written here as 65535, which sends readers to the ZIP64 record for the
    // true count.
    const quint32 counted = quint32(std::min<qint64>(m_writtenCount, 0xffff));
    put32(bytes, 0x06054b50);
    put16(bytes, 0);
    put16(bytes, 0);
    put16(bytes, counted);
    put16(bytes, counted);
    put32(bytes, quint32(directorySize));
    put32(bytes, quint32(directoryOffset));
    put16(bytes, 0); // no comment
    reset();
    return bytes;
}

// Drops the previous archive first, so after a failed load there are no entries. m_archive keeps
// the bytes alive for as long as libzip reads them.
bool ZipArchive::load(const QByteArray &archive)
{
    close();
    if (archive.isEmpty())
        return false;
    m_archive = archive;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which belongs to m_archive.
    m_source = zip_source_buffer_create(m_archive.constData(), zip_uint64_t(m_archive.size()), 0, &error);
    if (!m_source) {
        zip_error_fini(&error);
        close();
        return false;
    }
    // The stricter checks also refuse data after the end record and a
    // directory that disagrees with the entries' own headers.
    m_zip = zip_open_from_source(m_source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!m_zip) {
        close(); // the source is still ours when the open failed
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    // Entry indexes are int throughout the class.
    if (count < 0 || count > std::numeric_limits<int>::max()) {
        close();
        return false;
    }
    m_names.reserve(qsizetype(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // An entry without a readable name still takes its place, or later names would no longer
        // match libzip's indexes.
        m_names.append(name ? QString::fromUtf8(name) : QString());
    }
    return true;
}

QString ZipArchive::entryName(int index) const
{
    return index >= 0 && index < m_names.size() ? m_names.at(index) : QString();
}

// A linear, case-sensitive search; of several equal names the first is found.
int ZipArchive::indexOf(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i) == name)
            return i;
    }
    return -1;
}

QByteArray ZipArchive::entryData(int index, bool *ok, EntryError *error) const
{
    const auto fail = [&](EntryError why) {
        if (ok)
            *ok = false;
        if (error)
            *error = why;
        return QByteArray();
    };
    if (!m_zip || index < 0 || index >= m_names.size())
        return fail(EntryError::NoSuchEntry);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        return fail(EntryError::Damaged);
    // Compared while unsigned, so that a huge size cannot turn negative in the cast below. Exactly
    // maxEntrySize is accepted.
    if (stat.size > zip_uint64_t(maxEntrySize))
        return fail(EntryError::TooLarge);
    const qint64 declared = qint64(stat.size);

    zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        return fail(EntryError::Damaged);
    // Read one byte past the declared size: data that goes on beyond it is
    // refused at once instead of being inflated to the end.
    QByteArray content(qsizetype(declared + 1), Qt::Uninitialized);
    qint64 total = 0;
    bool damaged = false;
    // With 10 bytes declared, up to 11 are asked for. Ten received lead to one more read, which
    // should return 0; an eleventh ends the loop and is refused below.
    while (total <= declared) {
        const zip_int64_t n = zip_fread(file, content.data() + total, zip_uint64_t(declared + 1 - total));
        if (n < 0) {
            damaged = true;
            break;
        }
        if (n == 0)
            break;
        total += n;
    }
    zip_fclose(file);
    if (damaged)
        return fail(EntryError::Damaged);
    if (total > declared)
        return fail(EntryError::LargerThanDeclared);
    if (total < declared)
        return fail(EntryError::Damaged);
    // Removes the spare byte. An entry of size 0 succeeds with empty content, so only ok or error
    // tells it from a failure.
    content.resize(qsizetype(total));
    if (ok)
        *ok = true;
    if (error)
        *error = EntryError::None;
    return content;
}
