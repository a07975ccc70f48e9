// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound.h"
#include "toolkit/services.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iostream>

namespace {

// A 16-bit PCM .wav of a 440 Hz tone.
QByteArray wavBytes(double seconds, int rate, int channels) {
  const int frames = static_cast<int>(std::lround(seconds * rate));
  QByteArray data;
  data.reserve(frames * channels * 2);
  for (int i = 0; i < frames; ++i) {
    const auto sample = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    for (int c = 0; c < channels; ++c) {
      char le[2];
      qToLittleEndian(sample, le);
      data.append(le, 2);
    }
  }
  auto u32 = [](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
  };
  auto u16 = [](int v) {
    char b[2];
    qToLittleEndian(static_cast<quint16>(v), b);
    return QByteArray(b, 2);
  };
  QByteArray wav = "RIFF" + u32(static_cast<quint32>(36 + data.size())) + "WAVE";
  wav += "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) + u32(rate * channels * 2) + u16(channels * 2) + u16(16);
  wav += "data" + u32(static_cast<quint32>(data.size())) + data;
  return wav;
}

// A private PulseAudio server with a null sink, which plays in real time and
// needs no sound card; its socket is the only server the client code sees.
class SoundServer : public ::testing::Test {
 protected:
  // A test killed half-way must not leave its sound server behind.
  static void endsWithTheTest() { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }

  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pacat")).isEmpty())
      return;
    home = new QTemporaryDir;
    QDir(home->path()).mkpath(QStringLiteral("run"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home->filePath(QStringLiteral("run")));
    server = new QProcess;
    server->setProcessEnvironment(env);
    server->setChildProcessModifier(endsWithTheTest);
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--system=false"), QStringLiteral("--disallow-exit"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink"), QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix")});
    socket = home->filePath(QStringLiteral("run/pulse/native"));
    // The server is ready once its socket exists.
    for (int i = 0; i < 500 && !QFileInfo::exists(socket); ++i) QThread::msleep(20);

    // An idle null sink renders two seconds of silence ahead, so that any player
    // (paplay too) is heard up to two seconds late; a low-latency stream of silence
    // keeps it working in small steps, as a sound card does.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
    silence = new QProcess;
    silence->setProcessEnvironment(env);
    silence->setChildProcessModifier(endsWithTheTest);
    silence->start(QStringLiteral("pacat"),
                   {QStringLiteral("--playback"), QStringLiteral("--latency-msec=20"), QStringLiteral("/dev/zero")});
    silence->waitForStarted(5000);
    // The silence already rendered ahead has to play out first.
    for (int i = 0; i < 250 && !sinkKeepsUp(env); ++i) QThread::msleep(20);
  }

  // The null sink holds less than a tenth of a second of sound.
  static bool sinkKeepsUp(const QProcessEnvironment& env) {
    QProcess pactl;
    pactl.setProcessEnvironment(env);
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sinks")});
    if (!pactl.waitForFinished(5000)) return false;
    const auto match = QRegularExpression(QStringLiteral("Latency: (\\d+) usec"))
                           .match(QString::fromUtf8(pactl.readAllStandardOutput()));
    return match.hasMatch() && match.captured(1).toLongLong() < 100000;
  }

  static void TearDownTestSuite() {
    for (QProcess* p : {silence, server}) {
      if (!p) continue;
      p->kill();
      p->waitForFinished(5000);
    }
    delete silence;
    silence = nullptr;
    delete server;
    delete home;
    server = nullptr;
    home = nullptr;
  }

  void SetUp() override {
    if (!server)
      GTEST_SKIP() << "pulseaudio (with pacat) is not installed: no sound server to measure against (scripts/setup.sh "
                      "installs it)";
    ASSERT_TRUE(QFileInfo::exists(socket)) << "the test's pulseaudio did not start";
    ASSERT_TRUE(folder.isValid());
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home->filePath(QStringLiteral("run")).toUtf8());
  }

  QString write(const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }

  static qint64 millisecondsToPlay(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    tk::services().playSound(path);
    return clock.elapsed();
  }

  static inline QTemporaryDir* home = nullptr;
  static inline QProcess* server = nullptr;
  static inline QProcess* silence = nullptr;
  static inline QString socket;
  QTemporaryDir folder;
};

TEST_F(SoundServer, ReturnsWhenTheSoundHasEndedAndNotMuchLater) {
  struct Row {
    const char* name;
    double seconds;
    int rate, channels;
  };
  const Row rows[] = {
      {"half a second, mono", 0.5, 22050, 1},
      {"a second and a half, stereo", 1.5, 44100, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = write(QStringLiteral("tono.wav"), wavBytes(row.seconds, row.rate, row.channels));
    EXPECT_NEAR(tk::wavSeconds(path), row.seconds, 0.001);
    const qint64 ms = millisecondsToPlay(path);
    std::cout << "[ measured ] " << row.name << ": " << row.seconds * 1000 << " ms of sound, playSound took " << ms
              << " ms\n";
    // The null sink consumes in real time: returning earlier would mean the end was
    // not waited for; past half the safety bound, that the bound ended the wait, not
    // the sound. Both are shares of the delays themselves, so that a loaded machine
    // or a sanitizer cannot fail them.
    const double soundMs = row.seconds * 1000;
    EXPECT_GE(ms, soundMs * 0.95);
    EXPECT_LT(ms, soundMs + tk::SoundWaitBeyondMs / 2.0);
  }
}

TEST_F(SoundServer, NothingToPlayReturnsAtOnce) {
  // The one playable sound here lasts this long; returning in under half of it
  // means nothing was waited for.
  constexpr double seconds = 2;
  struct Row {
    const char* name;
    QByteArray bytes;  // empty: no file at all
    const char* server;
  };
  const Row rows[] = {
      {"missing file", {}, nullptr},
      {"a text file named .wav", "no soy un sonido\r\n", nullptr},
      {"an empty file", QByteArray(""), nullptr},
      {"a .wav with no samples", wavBytes(0, 22050, 1), nullptr},
      {"no sound server", wavBytes(seconds, 22050, 1), "unix:/nonexistent/pulse/native"},
      {"a named pipe", "fifo", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QString path = row.bytes.isNull() ? folder.filePath(QStringLiteral("falta.wav"))
                                      : write(QStringLiteral("sonido.wav"), row.bytes);
    if (row.bytes == "fifo") {
      path = folder.filePath(QStringLiteral("tuberia.wav"));
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    if (row.server) qputenv("PULSE_SERVER", row.server);
    const qint64 ms = millisecondsToPlay(path);
    std::cout << "[ measured ] " << row.name << ": playSound took " << ms << " ms\n";
    EXPECT_LT(ms, seconds * 1000 / 2);
  }
}

// A server that takes the connection and never answers must not keep the program
// waiting for ever: the wait ends a few seconds after the sound would have.
TEST_F(SoundServer, ASilentServerCannotHoldTheProgram) {
  constexpr double seconds = 0.5;
  const QString path = write(QStringLiteral("tono.wav"), wavBytes(seconds, 22050, 1));
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("mudo")));
  ASSERT_LT(name.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
  std::memcpy(address.sun_path, name.constData(), name.size());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  qputenv("PULSE_SERVER", "unix:" + name);
  const qint64 ms = millisecondsToPlay(path);
  std::cout << "[ measured ] silent server: playSound took " << ms << " ms\n";
  // Twice the bounded wait: a loaded machine may be slow, but not for ever.
  EXPECT_LT(ms, 2 * (seconds * 1000 + tk::SoundWaitBeyondMs));
  ::close(listener);
}

}  // namespace
