#include "toolkit/sound.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <QCoreApplication>
#include <QFile>
#include <vector>

namespace tk {

namespace {

struct SoundFile {
  explicit SoundFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    file = sf_open(name.constData(), SFM_READ, &info);
  }
  ~SoundFile() {
    if (file) sf_close(file);
  }
  bool playableWav() const {
    return file && (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && info.samplerate > 0 && info.channels > 0 &&
           info.channels <= 8 && info.frames > 0;
  }
  SF_INFO info{};
  SNDFILE* file = nullptr;
};

}  // namespace

double wavSeconds(const QString& path) {
  const SoundFile sound(path);
  if (!sound.playableWav()) return -1;
  return static_cast<double>(sound.info.frames) / sound.info.samplerate;
}

bool playWavToEnd(const QString& path) {
  SoundFile sound(path);
  if (!sound.playableWav()) return false;
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_FLOAT32LE;
  spec.rate = static_cast<uint32_t>(sound.info.samplerate);
  spec.channels = static_cast<uint8_t>(sound.info.channels);
  int error = 0;
  const QByteArray app = QCoreApplication::applicationName().toUtf8();
  pa_simple* stream = pa_simple_new(nullptr, app.isEmpty() ? "sonido" : app.constData(), PA_STREAM_PLAYBACK, nullptr,
                                    "sonido", &spec, nullptr, nullptr, &error);
  if (!stream) return false;
  std::vector<float> buffer(4096 * static_cast<size_t>(sound.info.channels));
  bool ok = true;
  for (;;) {
    const sf_count_t frames = sf_readf_float(sound.file, buffer.data(), 4096);
    if (frames <= 0) break;
    if (pa_simple_write(stream, buffer.data(), static_cast<size_t>(frames) * sound.info.channels * sizeof(float),
                        &error) < 0) {
      ok = false;
      break;
    }
  }
  if (ok && pa_simple_drain(stream, &error) < 0) ok = false;
  pa_simple_free(stream);
  return ok;
}

}  // namespace tk
