#pragma once
// Files for the editor's QTest programs, which do without GoogleTest: whole files as bytes,
// and the real-world corpus found as the GoogleTest programs find it (TARNWICK_CORPUS, else
// ../shared/corpus beside the project).
#include <QDir>
#include <QFile>
#include <QString>
#include <string>

namespace qttestfiles {

enum class ECorpus { Found, Absent, NamedButMissing };

// The corpus folder; empty unless found. A folder named by TARNWICK_CORPUS must be there.
inline std::string CorpusDir(ECorpus& state) {
  const bool named = qEnvironmentVariableIsSet("TARNWICK_CORPUS");
  const QString dir = named ? qEnvironmentVariable("TARNWICK_CORPUS")
                            : QDir(TARNWICK_SOURCE_DIR "/../shared/corpus").absolutePath();
  if (!dir.isEmpty() && QDir(dir).exists()) {
    state = ECorpus::Found;
    return dir.toStdString();
  }
  state = named ? ECorpus::NamedButMissing : ECorpus::Absent;
  return {};
}

inline std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

inline bool WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace qttestfiles
