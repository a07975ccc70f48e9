// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound.h"

#include <dlfcn.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <QCoreApplication>
#include <QFile>
#include <vector>

namespace tk {

namespace {

// The sound libraries bring a dozen more (codecs, the sound server's client) that
// every start would load; most sessions play no sound, so they load on the first.
struct SoundLibraries {
  decltype(&::sf_open) open = nullptr;
  decltype(&::sf_close) close = nullptr;
  decltype(&::sf_readf_float) readFloat = nullptr;
  decltype(&::pa_simple_new) newStream = nullptr;
  decltype(&::pa_simple_write) write = nullptr;
  decltype(&::pa_simple_drain) drain = nullptr;
  decltype(&::pa_simple_free) free = nullptr;
  bool loaded() const { return open && close && readFloat && newStream && write && drain && free; }
};

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
  if (library) function = reinterpret_cast<Function>(dlsym(library, name));
}

const SoundLibraries& soundLibraries() {
  static const SoundLibraries libraries = [] {
    SoundLibraries l;
    void* sndfile = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
    void* pulse = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    resolve(sndfile, "sf_open", l.open);
    resolve(sndfile, "sf_close", l.close);
    resolve(sndfile, "sf_readf_float", l.readFloat);
    resolve(pulse, "pa_simple_new", l.newStream);
    resolve(pulse, "pa_simple_write", l.write);
    resolve(pulse, "pa_simple_drain", l.drain);
    resolve(pulse, "pa_simple_free", l.free);
    return l;
  }();
  return libraries;
}

struct SoundFile {
  explicit SoundFile(const QString& path) {
    if (!soundLibraries().loaded()) return;
    const QByteArray name = QFile::encodeName(path);
    file = soundLibraries().open(name.constData(), SFM_READ, &info);
  }
  ~SoundFile() {
    if (file) soundLibraries().close(file);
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
  pa_simple* stream =
      soundLibraries().newStream(nullptr, app.isEmpty() ? "sonido" : app.constData(), PA_STREAM_PLAYBACK, nullptr,
                                 "sonido", &spec, nullptr, nullptr, &error);
  if (!stream) return false;
  std::vector<float> buffer(4096 * static_cast<size_t>(sound.info.channels));
  bool ok = true;
  for (;;) {
    const sf_count_t frames = soundLibraries().readFloat(sound.file, buffer.data(), 4096);
    if (frames <= 0) break;
    if (soundLibraries().write(stream, buffer.data(), static_cast<size_t>(frames) * sound.info.channels * sizeof(float),
                               &error) < 0) {
      ok = false;
      break;
    }
  }
  if (ok && soundLibraries().drain(stream, &error) < 0) ok = false;
  soundLibraries().free(stream);
  return ok;
}

}  // namespace tk
