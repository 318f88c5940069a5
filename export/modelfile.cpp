#include "modelfile.h"

#include "reproduciblepdf.h"

#include "mazename.h"

#include <QDateTime>
#include <QFile>
#include <QUuid>
#include <QtEndian>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

std::optional<ModelFormat> ModelFormatOfFileName(const QString& fileName) {
    for (const ModelFormatWord& entry : MODEL_FORMAT_WORDS) {
        if (fileName.endsWith(QLatin1Char('.') + QLatin1String(entry.word), Qt::CaseInsensitive))
            return entry.format;
    }
    return std::nullopt;
}

namespace {

void putFloat(char*& at, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
    at += 4;
}

// A time as a ZIP entry carries it, in the MS-DOS way: the date (years since 1980, month, day)
// and the time of day to two seconds, each in 16 bits.
struct DosTime {
    std::uint16_t date;
    std::uint16_t time;
};

// SOURCE_DATE_EPOCH's time in UTC within the years a ZIP entry can carry, or 1980-01-01 00:00.
DosTime packageTime() {
    const QDateTime earliest(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime latest(QDate(2107, 12, 31), QTime(23, 59, 58), Qt::UTC);
    QDateTime when = earliest;
    if (const std::optional<qint64> seconds = SourceDateEpoch())
        when = std::clamp(QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC), earliest, latest);
    const QDate day = when.date();
    const QTime time = when.time();
    return {static_cast<std::uint16_t>((day.year() - 1980) << 9 | day.month() << 5 | day.day()),
            static_cast<std::uint16_t>(time.hour() << 11 | time.minute() << 5 | time.second() / 2)};
}

// Sets the time of every entry of the ZIP package in bytes, in its central directory and in its
// local header; the sizes and checksums do not cover these fields. False, leaving bytes as
// they may be, when the package is not laid out as a ZIP file with its central directory at
// the end, in the 32-bit or the 64-bit form.
bool dateZipEntries(QByteArray& bytes, DosTime when) {
    const auto size = static_cast<std::uint64_t>(bytes.size());
    const auto u16 = [&bytes](std::uint64_t at) {
        return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
    };
    const auto u32 = [&bytes](std::uint64_t at) {
        return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
    };
    const auto u64 = [&bytes](std::uint64_t at) {
        return qFromLittleEndian<std::uint64_t>(bytes.constData() + at);
    };
    // Whether count bytes from at lie within the package.
    const auto within = [size](std::uint64_t at, std::uint64_t count) {
        return at <= size && size - at >= count;
    };
    const auto stamp = [&bytes, when](std::uint64_t at) {
        qToLittleEndian(when.time, bytes.data() + at);
        qToLittleEndian(when.date, bytes.data() + at + 2);
    };
    // The end of the central directory: 22 bytes and a comment of at most 65535.
    constexpr std::uint64_t kEnd = 22;
    if (size < kEnd)
        return false;
    std::uint64_t end = size - kEnd;
    while (u32(end) != 0x06054b50u || end + kEnd + u16(end + 20) != size) {
        if (end == 0 || size - end > kEnd + 0xffff)
            return false;
        --end;
    }
    std::uint64_t entries = u16(end + 10);
    std::uint64_t directory = u32(end + 16);
    if (entries == 0xffff || directory == 0xffffffffu) {
        // The 64-bit end record, which a locator just before the end names.
        if (end < 20 || u32(end - 20) != 0x07064b50u)
            return false;
        const std::uint64_t record = u64(end - 12);
        if (!within(record, 56) || u32(record) != 0x06064b50u)
            return false;
        entries = u64(record + 32);
        directory = u64(record + 48);
    }
    std::uint64_t at = directory;
    for (std::uint64_t k = 0; k < entries; ++k) {
        if (!within(at, 46) || u32(at) != 0x02014b50u)
            return false;
        const std::uint64_t nameLength = u16(at + 28), extraLength = u16(at + 30),
                            commentLength = u16(at + 32);
        if (!within(at, 46 + nameLength + extraLength + commentLength))
            return false;
        const std::uint64_t next = at + 46 + nameLength + extraLength + commentLength;
        std::uint64_t local = u32(at + 42);
        if (local == 0xffffffffu) {
            // In the 64-bit extra field, after the sizes that the header leaves to it.
            std::uint64_t field = at + 46 + nameLength;
            const std::uint64_t fieldsEnd = field + extraLength;
            while (field + 4 <= fieldsEnd && u16(field) != 0x0001)
                field += 4 + u16(field + 2);
            if (field + 4 > fieldsEnd)
                return false;
            std::uint64_t value = field + 4;
            value += u32(at + 24) == 0xffffffffu ? 8 : 0;
            value += u32(at + 20) == 0xffffffffu ? 8 : 0;
            if (value + 8 > fieldsEnd)
                return false;
            local = u64(value);
        }
        if (!within(local, 30) || u32(local) != 0x04034b50u)
            return false;
        stamp(at + 12);
        stamp(local + 10);
        at = next;
    }
    return true;
}

} // namespace

QByteArray StlBytes(const ModelMesh& mesh, const QString& name) {
    const std::size_t count = mesh.triangles.size();
    QByteArray bytes(static_cast<qsizetype>(84 + 50 * count), '\0');
    // The header must not begin with "solid", which would make it read as a text STL.
    const QByteArray header = ("Gyrelith maze " + name).toUtf8().left(80);
    std::memcpy(bytes.data(), header.constData(), static_cast<std::size_t>(header.size()));
    char* at = bytes.data() + 80;
    qToLittleEndian(static_cast<std::uint32_t>(count), at);
    at += 4;
    for (const auto& t : mesh.triangles) {
        const ModelVertex& a = mesh.vertices[t[0]];
        const ModelVertex& b = mesh.vertices[t[1]];
        const ModelVertex& c = mesh.vertices[t[2]];
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= length;
        ny /= length;
        nz /= length;
        for (const double n : {nx, ny, nz})
            putFloat(at, static_cast<float>(n));
        for (const ModelVertex* v : {&a, &b, &c}) {
            putFloat(at, v->x);
            putFloat(at, v->y);
            putFloat(at, v->z);
        }
        at += 2; // no attributes
    }
    return bytes;
}

QByteArray ThreeMfBytes(const ModelMesh& mesh, const QString& name, QString& error) {
    return ThreeMfBytes(std::vector<ModelPart>{{name, mesh}}, name, error);
}

QByteArray ThreeMfBytes(const std::vector<ModelPart>& parts, const QString& name, QString& error) {
    using namespace NMR;
    PLib3MFModel* model = nullptr;
    if (lib3mf_createmodel(&model) != LIB3MF_OK) {
        error = QStringLiteral("the 3MF model could not be made");
        return {};
    }
    QByteArray bytes;
    std::vector<PLib3MFBase*> made;
    PLib3MFModelWriter* writer = nullptr;
    // The items' move onto the plate, the same for every part so that they stay together, the
    // objects keeping the meshes' own coordinates.
    MODELTRANSFORM onPlate{};
    float lowest[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max()};
    bool empty = true;
    for (const ModelPart& part : parts) {
        for (const ModelVertex& v : part.mesh.vertices) {
            lowest[0] = std::min(lowest[0], v.x);
            lowest[1] = std::min(lowest[1], v.y);
            lowest[2] = std::min(lowest[2], v.z);
            empty = false;
        }
    }
    for (int k = 0; k < 3; ++k) {
        onPlate.m_fFields[k][k] = 1;
        // Up to the next hundredth, which the package writes exactly: nothing below zero.
        onPlate.m_fFields[k][3] =
            empty ? 0 : static_cast<float>(std::ceil(-lowest[k] * 100.0) / 100);
    }
    // UUIDs made from the name, not at random, so that the same maze gives the same file; a
    // model of one part keeps the plain ones.
    const bool single = parts.size() == 1;
    const auto uuidOf = [&name, single](const QString& part, const char* what) {
        const QString key = single ? QLatin1String(what) : part + QLatin1Char('/') + what;
        return QUuid::createUuidV5(QUuid(QStringLiteral("{5b0c7a52-4a43-4d53-9a3f-0e1f8f2a6c11}")),
                                   name + QLatin1Char('/') + key)
            .toByteArray(QUuid::WithoutBraces);
    };
    const QByteArray buildUuid = uuidOf(QString(), "build");
    bool ok = lib3mf_model_setunit(model, MODELUNIT_MILLIMETER) == LIB3MF_OK;
    if (ok && !single)
        ok = lib3mf_model_addmetadatautf8(model, "Title", name.toUtf8().constData()) == LIB3MF_OK;
    for (const ModelPart& part : parts) {
        std::vector<MODELMESHVERTEX> vertices(part.mesh.vertices.size());
        for (std::size_t i = 0; i < part.mesh.vertices.size(); ++i) {
            const ModelVertex& v = part.mesh.vertices[i];
            vertices[i] = {{v.x, v.y, v.z}};
        }
        std::vector<MODELMESHTRIANGLE> triangles(part.mesh.triangles.size());
        for (std::size_t i = 0; i < part.mesh.triangles.size(); ++i) {
            const auto& t = part.mesh.triangles[i];
            triangles[i] = {{t[0], t[1], t[2]}};
        }
        const QByteArray objectName = part.name.toUtf8();
        const QByteArray objectUuid = uuidOf(part.name, "object"),
                         itemUuid = uuidOf(part.name, "item");
        PLib3MFModelMeshObject* object = nullptr;
        PLib3MFModelBuildItem* item = nullptr;
        ok = ok && lib3mf_model_addmeshobject(model, &object) == LIB3MF_OK;
        if (object)
            made.push_back(object);
        ok = ok && lib3mf_object_setnameutf8(object, objectName.constData()) == LIB3MF_OK &&
             lib3mf_object_setuuidutf8(object, objectUuid.constData()) == LIB3MF_OK &&
             lib3mf_meshobject_setgeometry(object, vertices.data(),
                                           static_cast<DWORD>(vertices.size()), triangles.data(),
                                           static_cast<DWORD>(triangles.size())) == LIB3MF_OK &&
             lib3mf_model_addbuilditem(model, object, &onPlate, &item) == LIB3MF_OK;
        if (item)
            made.push_back(item);
        ok = ok && lib3mf_builditem_setuuidutf8(item, itemUuid.constData()) == LIB3MF_OK;
    }
    ULONG64 size = 0;
    ok = ok && lib3mf_model_setbuilduuidutf8(model, buildUuid.constData()) == LIB3MF_OK &&
         lib3mf_model_querywriter(model, "3mf", &writer) == LIB3MF_OK &&
         lib3mf_writer_getstreamsize(writer, &size) == LIB3MF_OK;
    if (ok) {
        bytes.resize(static_cast<qsizetype>(size));
        if (lib3mf_writer_writetobuffer(writer, reinterpret_cast<BYTE*>(bytes.data()), size) !=
                LIB3MF_OK ||
            !dateZipEntries(bytes, packageTime()))
            bytes.clear();
    }
    if (writer)
        lib3mf_release(writer);
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        lib3mf_release(*it);
    lib3mf_release(model);
    if (bytes.isEmpty())
        error = QStringLiteral("the 3MF model could not be written");
    return bytes;
}

FilePath PartFileName(const FilePath& path, const QString& part) {
    const QByteArray& native = path.Native();
    const qsizetype slash = native.lastIndexOf('/');
    qsizetype dot = native.lastIndexOf('.');
    if (dot <= slash + 1)
        dot = native.size();
    return FilePath::FromNative(native.left(dot) + '-' + QFile::encodeName(part) + native.mid(dot));
}

std::optional<std::vector<ModelPart>> ModelPartsOf(const PrintedMaze& model) {
    std::vector<ModelPart> parts;
    const std::pair<ModelPiece, const char*> pieces[] = {{ModelPiece::Floor, FLOOR_PART},
                                                         {ModelPiece::Walls, WALLS_PART}};
    for (const auto& [piece, name] : pieces) {
        std::optional<ModelMesh> mesh =
            BuildMazeModel(model.maze, model.style, model.size, 0.05, piece);
        if (!mesh)
            return std::nullopt;
        parts.push_back({QLatin1String(name), std::move(*mesh)});
    }
    if (model.solution) {
        std::optional<ModelMesh> ridge = BuildRouteRidge(model.maze, model.style, model.size);
        if (!ridge)
            return std::nullopt;
        parts.push_back({QLatin1String(ROUTE_PART), std::move(*ridge)});
    }
    return parts;
}

bool WriteModelFile(const FilePath& path, const PrintedMaze& model, ModelFormat format,
                    QString& error) {
    const QString name = QString::fromStdString(FormatMazeName(model.id));
    if (!model.parts) {
        const std::optional<ModelMesh> mesh = BuildMazeModel(model.maze, model.style, model.size);
        if (!mesh) {
            error = QStringLiteral("the model's walls cross at this size");
            return false;
        }
        const QByteArray bytes =
            format == ModelFormat::Stl ? StlBytes(*mesh, name) : ThreeMfBytes(*mesh, name, error);
        return !bytes.isEmpty() && WriteFileAtomically(path, bytes, error);
    }
    const std::optional<std::vector<ModelPart>> parts = ModelPartsOf(model);
    if (!parts) {
        error = QStringLiteral("the model's parts could not be made at this size");
        return false;
    }
    if (format == ModelFormat::ThreeMf) {
        const QByteArray bytes = ThreeMfBytes(*parts, name, error);
        return !bytes.isEmpty() && WriteFileAtomically(path, bytes, error);
    }
    // Every part's file is written out before any is put in place, so that a failure leaves
    // the files as they were.
    std::vector<std::unique_ptr<SaveFile>> files;
    for (const ModelPart& part : *parts) {
        const QByteArray bytes = StlBytes(part.mesh, name + QLatin1Char(' ') + part.name);
        files.push_back(std::make_unique<SaveFile>());
        if (!files.back()->Open(PartFileName(path, part.name), error))
            return false;
        files.back()->Device().write(bytes);
    }
    for (const auto& file : files) {
        if (!file->Commit(error))
            return false;
    }
    return true;
}
