#include "modelfile.h"

#include <QUuid>
#include <QtEndian>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <cmath>
#include <cstring>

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
    using namespace NMR;
    PLib3MFModel* model = nullptr;
    if (lib3mf_createmodel(&model) != LIB3MF_OK) {
        error = QStringLiteral("the 3MF model could not be made");
        return {};
    }
    QByteArray bytes;
    PLib3MFModelMeshObject* object = nullptr;
    PLib3MFModelBuildItem* item = nullptr;
    PLib3MFModelWriter* writer = nullptr;
    std::vector<MODELMESHVERTEX> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        vertices[i] = {{mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z}};
    std::vector<MODELMESHTRIANGLE> triangles(mesh.triangles.size());
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
        triangles[i] = {{mesh.triangles[i][0], mesh.triangles[i][1], mesh.triangles[i][2]}};
    const QByteArray objectName = name.toUtf8();
    // A UUID made from the name, not at random, so that the same maze gives the same file.
    const auto uuidOf = [&name](const char* part) {
        return QUuid::createUuidV5(QUuid(QStringLiteral("{5b0c7a52-4a43-4d53-9a3f-0e1f8f2a6c11}")),
                                   name + QLatin1Char('/') + QLatin1String(part))
            .toByteArray(QUuid::WithoutBraces);
    };
    const QByteArray objectUuid = uuidOf("object"), itemUuid = uuidOf("item"),
                     buildUuid = uuidOf("build");
    ULONG64 size = 0;
    const bool ok = lib3mf_model_setunit(model, MODELUNIT_MILLIMETER) == LIB3MF_OK &&
                    lib3mf_model_addmeshobject(model, &object) == LIB3MF_OK &&
                    lib3mf_object_setnameutf8(object, objectName.constData()) == LIB3MF_OK &&
                    lib3mf_object_setuuidutf8(object, objectUuid.constData()) == LIB3MF_OK &&
                    lib3mf_meshobject_setgeometry(
                        object, vertices.data(), static_cast<DWORD>(vertices.size()),
                        triangles.data(), static_cast<DWORD>(triangles.size())) == LIB3MF_OK &&
                    lib3mf_model_addbuilditem(model, object, nullptr, &item) == LIB3MF_OK &&
                    lib3mf_builditem_setuuidutf8(item, itemUuid.constData()) == LIB3MF_OK &&
                    lib3mf_model_setbuilduuidutf8(model, buildUuid.constData()) == LIB3MF_OK &&
                    lib3mf_model_querywriter(model, "3mf", &writer) == LIB3MF_OK &&
                    lib3mf_writer_getstreamsize(writer, &size) == LIB3MF_OK;
    if (ok) {
        bytes.resize(static_cast<qsizetype>(size));
        if (lib3mf_writer_writetobuffer(writer, reinterpret_cast<BYTE*>(bytes.data()), size) !=
            LIB3MF_OK)
            bytes.clear();
    }
    for (PLib3MFBase* base :
         {static_cast<PLib3MFBase*>(writer), static_cast<PLib3MFBase*>(item),
          static_cast<PLib3MFBase*>(object), static_cast<PLib3MFBase*>(model)}) {
        if (base)
            lib3mf_release(base);
    }
    if (bytes.isEmpty())
        error = QStringLiteral("the 3MF model could not be written");
    return bytes;
}

bool WriteModelFile(const FilePath& path, const CMaze& maze, const MazeStyle& style,
                    const ModelSize& size, ModelFormat format, const QString& name,
                    QString& error) {
    const std::optional<ModelMesh> mesh = BuildMazeModel(maze, style, size);
    if (!mesh) {
        error = QStringLiteral("the model's walls cross at this size");
        return false;
    }
    const QByteArray bytes =
        format == ModelFormat::Stl ? StlBytes(*mesh, name) : ThreeMfBytes(*mesh, name, error);
    return !bytes.isEmpty() && WriteFileAtomically(path, bytes, error);
}
