#include "ZipArchive.h"

#include <QHash>

#include <limits>

#include <zip.h>

#include <memory>

namespace {

struct SourceDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceDeleter>;

// Reads everything a source holds (after zip_close has written it).
QByteArray readSource(zip_source_t *source)
{
    if (zip_source_open(source) < 0)
        return QByteArray();
    QByteArray bytes;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(source);
        if (size > 0 && size < std::numeric_limits<int>::max() && zip_source_seek(source, 0, SEEK_SET) == 0) {
            bytes.resize(qsizetype(size));
            if (zip_source_read(source, bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
    }
    zip_source_close(source);
    return bytes;
}

} // namespace

ZipArchive::ZipArchive() = default;

ZipArchive::~ZipArchive()
{
    close();
}

void ZipArchive::close()
{
    if (m_zip) {
        zip_discard(m_zip); // also frees the source it was opened on
        m_zip = nullptr;
        m_source = nullptr;
    }
    if (m_source) {
        zip_source_free(m_source);
        m_source = nullptr;
    }
    m_names.clear();
    m_archive.clear();
}

void ZipArchive::addFile(const QString &name, const QByteArray &content)
{
    m_pending.append({ name, content });
}

QByteArray ZipArchive::finish()
{
    // libzip writes nothing for an archive without entries; an empty ZIP is
    // its end record alone.
    if (m_pending.isEmpty())
        return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

    zip_error_t error;
    zip_error_init(&error);
    SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target)
        return QByteArray();
    // The archive writes into target; keep it alive past zip_close.
    zip_source_keep(target.get());
    zip_t *archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        return QByteArray();

    bool ok = true;
    for (const auto &entry : std::as_const(m_pending)) {
        // The content stays in m_pending until zip_close has written it.
        zip_source_t *data = zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        if (!data) {
            ok = false;
            break;
        }
        const zip_int64_t index = zip_file_add(archive, entry.first.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            ok = false;
            break;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (!ok || zip_close(archive) < 0) {
        zip_discard(archive);
        m_pending.clear();
        return QByteArray();
    }
    m_pending.clear();
    return readSource(target.get());
}

bool ZipArchive::load(const QByteArray &archive)
{
    close();
    if (archive.isEmpty())
        return false;
    m_archive = archive;
    zip_error_t error;
    zip_error_init(&error);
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
    if (count < 0 || count > std::numeric_limits<int>::max()) {
        close();
        return false;
    }
    m_names.reserve(qsizetype(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        m_names.append(name ? QString::fromUtf8(name) : QString());
    }
    return true;
}

QString ZipArchive::entryName(int index) const
{
    return index >= 0 && index < m_names.size() ? m_names.at(index) : QString();
}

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
    content.resize(qsizetype(total));
    if (ok)
        *ok = true;
    if (error)
        *error = EntryError::None;
    return content;
}
