#include "brisoll/links/links.h"

#include "brisoll/shell/form1.h"
#include "toolkit/services.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

const QString FiltroEnlaces =
    QStringLiteral("Gráfico (*.jpg;*.gif)|*.jpg;*.gif|Texto (*.txt)|*.txt|Sonido (*.wav)|*.wav|");

ClaseEnlace ClaseDeEnlace(const QString& ArchivoLink) {
  const QString final = ArchivoLink.right(4).toLower();
  if (final == QLatin1String(".jpg") || final == QLatin1String(".gif")) return ClaseEnlace::Grafico;
  if (final == QLatin1String(".txt")) return ClaseEnlace::Texto;
  if (final == QLatin1String(".wav")) return ClaseEnlace::Sonido;
  return ClaseEnlace::Desconocido;
}

QString RotuloDeMarcadorEnlace(const QString& nombre) {
  switch (ClaseDeEnlace(nombre)) {
    case ClaseEnlace::Grafico: return QStringLiteral("Enlace a otro gráfico");
    case ClaseEnlace::Texto: return QStringLiteral("Enlace a archivo de texto");
    case ClaseEnlace::Sonido: return QStringLiteral("Enlace a archivo de sonido");
    case ClaseEnlace::Desconocido: break;
  }
  return QString();
}

QString ReferenciaRelativa(const QString& carpeta, const QString& elegido) {
  const QString d = QDir::toNativeSeparators(carpeta);
  const QString prefijo = d.endsWith(QDir::separator()) ? d : d + QDir::separator();
  if (!elegido.startsWith(prefijo, Qt::CaseInsensitive)) return elegido;
  const QString resto = elegido.mid(prefijo.size());
  if (elegido.startsWith(prefijo, Qt::CaseSensitive)) return resto;
  // Here two folders whose names differ only in letter case are two folders: the
  // shorter reference is kept only when it leads to the very file picked.
  const QFileInfo relativo(QDir(d).filePath(resto));
  const QFileInfo completo(elegido);
  if (relativo.exists() && relativo.canonicalFilePath() == completo.canonicalFilePath()) return resto;
  return elegido;
}

void Form1::PPuntos_DblClick(int Index) {
  if (ModoTest != 0) return;
  try {
    PPuntos[Index].setPicture(Projo);
    List1.setListIndex(Index);
    const QString nombre = List1.list(Index);
    if (!nombre.startsWith(QLatin1Char('*'))) {
      Text1.setText(nombre);
      MirarDefinicion();
    } else {
      EjecutarLink(nombre);
    }
  } catch (const std::exception&) {
    // A failure here ends the double-click without a word.
  }
}

void Form1::Text1_DblClick() {
  Text1.setText(QStringLiteral("*"));
  const QString referencia = ObtenerArchivoLink();
  if (!referencia.isEmpty()) Text1.setText(QLatin1Char('*') + referencia);
  Text1.setFocus();
  Text1.setSelection(static_cast<int>(Text1.text().size()), 0);
}

void Form1::EjecutarLink(const QString& ArchivoLink) {
  try {
    const QString final = ArchivoLink.right(4).toUpper();
    if (final != QLatin1String(".TXT") && final != QLatin1String(".WAV") && Cambios == 1) {
      if (Avisa(QStringLiteral("Hay cambios sin salvar ¿Realizar el enlace de todos modos?")) == tk::ResultCancel)
        return;
      Cambios = 0;
    }
    const QString referencia = ArchivoLink.mid(1);
    switch (ClaseDeEnlace(ArchivoLink)) {
      case ClaseEnlace::Grafico:
        Label5[0].setCaption(QString());
        CargaGrafico(referencia);
        break;
      case ClaseEnlace::Texto: MuestraTexto(referencia); break;
      case ClaseEnlace::Sonido: GeneraSonido(referencia); break;
      case ClaseEnlace::Desconocido:
        tk::MsgBox(QStringLiteral("Tipo de archivo no reconocido"), tk::Buttons::Ok, tk::Icon::Exclamation,
                   QStringLiteral("Error"));
        break;
    }
  } catch (const std::exception&) {
    tk::MsgBox(QStringLiteral("No se pudo realizar el enlace"), tk::Buttons::Ok, tk::Icon::Exclamation,
               QStringLiteral("Error"));
  }
}

void Form1::GeneraSonido(const QString& ArchivoSonido) {
  try {
    tk::services().playSound(ArchivoSonido);
  } catch (const std::exception&) {
    // The sound could not even be started (no thread to play it on, say).
    tk::MsgBox(QStringLiteral("Error tratando de reproducira archivo de sonido"), tk::Buttons::Ok,
               tk::Icon::Exclamation, QStringLiteral("Error"));
  }
}

QString Form1::ObtenerArchivoLink() {
  const QString d = QDir::currentPath();
  QString resultado;
  try {
    const std::optional<QString> elegido = tk::services().openFileDialog({FiltroEnlaces, d, QString()});
    if (elegido && !elegido->isEmpty()) resultado = ReferenciaRelativa(d, *elegido);
  } catch (const std::exception&) {
    resultado.clear();
  }
  // The dialog may have moved the working folder; relative links depend on it.
  QDir::setCurrent(d);
  return resultado;
}
