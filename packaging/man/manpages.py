#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual pages of brisoll and definiciones, in English and Spanish.

Usage: manpages.py OUTPUT_DIR DATA_DIR VERSION DATE

The texts below are the one source of the four pages; each text is given in
both languages side by side, so that a change to one is seen beside the other.
The pages are written in UTF-8, compressed, where man-db finds them:
OUTPUT_DIR/man1 in English, OUTPUT_DIR/es/man1 in Spanish.  DATA_DIR is where the package puts
its data (/usr/share), VERSION the programs' version and DATE its release day.

Inline marks: **bold** for what is typed as shown, __italic__ for what the
reader replaces, \\* for an asterisk, two spaces between sentences.  Every
other character is printed as it stands.
"""
import gzip
import os
import re
import sys

LANGUAGES = ('en', 'es')

HEADINGS = {
    'name': {'en': 'NAME', 'es': 'NOMBRE'},
    'synopsis': {'en': 'SYNOPSIS', 'es': 'SINOPSIS'},
    'description': {'en': 'DESCRIPTION', 'es': 'DESCRIPCIÓN'},
    'options': {'en': 'OPTIONS', 'es': 'OPCIONES'},
    'exit': {'en': 'EXIT STATUS', 'es': 'ESTADO DE SALIDA'},
    'environment': {'en': 'ENVIRONMENT', 'es': 'ENTORNO'},
    'files': {'en': 'FILES', 'es': 'ARCHIVOS'},
    'examples': {'en': 'EXAMPLES', 'es': 'EJEMPLOS'},
    'see_also': {'en': 'SEE ALSO', 'es': 'VÉASE TAMBIÉN'},
}
MANUAL = {'en': 'User Commands', 'es': 'Órdenes de usuario'}
FILE = {'en': 'FILE', 'es': 'ARCHIVO'}

# What both programs share: their options, exit status, environment and folders.
OPTIONS = [
    ('**--escritorio**', {
        'en': 'Work in the folder **Brisoll** in your documents folder, as a start from '
              'the desktop menu does.  The first such start makes the folder and copies '
              'the samples into it; a file already there is never replaced.  Without this '
              'option the program works in the folder it is started in.',
        'es': 'Trabaja en la carpeta **Brisoll** de tus documentos, como al abrir el '
              'programa desde el menú del escritorio.  La primera vez se crea la carpeta '
              'con una copia de las muestras; un archivo que ya esté allí nunca se '
              'sustituye.  Sin esta opción el programa trabaja en la carpeta desde la que '
              'se abre.'}),
    ('**--**', {
        'en': 'What follows is a file name, even if it begins with **-**.',
        'es': 'Lo que sigue es el nombre de un archivo, aunque empiece por **-**.'}),
    ('**-h**, **--help**', {
        'en': 'Show a summary of the options and exit.',
        'es': 'Muestra un resumen de las opciones y termina.'}),
    ('**--version**', {
        'en': 'Show the version and exit.',
        'es': 'Muestra la versión y termina.'}),
]

EXIT_STATUS = [
    ('**0**', {
        'en': 'The program was closed, or showed its help or its version.',
        'es': 'El programa se cerró, o mostró su ayuda o su versión.'}),
    ('**2**', {
        'en': 'The command line asked for what cannot be done: an unknown option, more '
              'than one file, or a file that cannot be found or read.  One line on '
              'standard error says which.',
        'es': 'La línea de órdenes pedía algo imposible: una opción desconocida, más de un '
              'archivo, o un archivo que no se encuentra o no se puede leer.  Una línea '
              'en la salida de errores dice cuál.'}),
]

ENVIRONMENT = [
    ('**LANGUAGE**, **LC_ALL**, **LC_MESSAGES**, **LANG**', {
        'en': 'The language of the program: English when these variables ask for English '
              '(read as gettext reads them), Spanish otherwise, the **C** and **POSIX** '
              'locales included.  The help, the messages, the windows, Qt\'s own dialogs and '
              'the web pages the program writes follow it; the files it writes do not.',
        'es': 'El idioma del programa: inglés cuando estas variables piden inglés (leídas '
              'como las lee gettext), español en otro caso, también con los locales **C** y '
              '**POSIX**.  Lo siguen la ayuda, los mensajes, las ventanas, los diálogos de Qt '
              'y las páginas web que escribe el programa; los archivos que escribe, no.'}),
    ('**XDG_CONFIG_HOME**', {
        'en': 'Where **user-dirs.dirs** names your documents folder, and where the '
              'programs keep their settings (**~/.config** when unset).',
        'es': 'Donde **user-dirs.dirs** indica tu carpeta de documentos, y donde los '
              'programas guardan su configuración (**~/.config** si no está definida).'}),
]

SHARED_FILES = [
    ('@DATA@/brisoll/muestras', {
        'en': 'The sample pictures with their points and texts, and the demonstration in '
              '**Demo**.  They belong to the system: the programs work on a copy.',
        'es': 'Los dibujos de muestra con sus puntos y textos, y la demostración en '
              '**Demo**.  Son del sistema: los programas trabajan sobre una copia.'}),
    ('__Documents__/Brisoll', {
        'en': 'The folder of **--escritorio**, in the documents folder your desktop names '
              '(**~/Documentos/Brisoll** on a Spanish desktop).',
        'es': 'La carpeta de **--escritorio**, en la carpeta de documentos que indica el '
              'escritorio (**~/Documentos/Brisoll** en un escritorio en español).'}),
    ('~/.config/Brisoll/Brisoll.conf', {
        'en': 'Remembers that the samples were copied, so that a sample you delete from '
              'your folder stays deleted.',
        'es': 'Recuerda que las muestras ya se copiaron, para que una muestra que borres '
              'de tu carpeta no vuelva.'}),
]

PAGES = {
    'brisoll': {
        'program': 'Brisoll',
        'whatis': {
            'en': 'mark and name the points of a map or a picture, then test yourself on them',
            'es': 'marca y nombra los puntos de un mapa o un dibujo y ponte a prueba con ellos'},
        'file': {
            'en': 'A picture (**.jpg** or **.gif**) to open at the start, with its points.',
            'es': 'Un dibujo (**.jpg** o **.gif**) que se abre al empezar, con sus puntos.'},
        'options': [
            ('**--exportar-pagina-web** __IMAGEN__ __PAGINA.html__', {
                'en': 'Save the picture, its points and their texts as one web page that pupils '
                      'open in any browser, offline, and exit.',
                'es': 'Guarda el dibujo, sus puntos y sus textos en una sola página web que los '
                      'alumnos abren en cualquier navegador, sin conexión, y termina.'}),
            ('**--importar-resultados** __IMAGEN__ __RESULTADOS.json__...', {
                'en': 'Store in the history the results files pupils saved on that page, and '
                      'exit.  A file already imported changes nothing; a damaged one is refused.',
                'es': 'Guarda en el historial los archivos de resultados que los alumnos '
                      'guardaron en esa página, y termina.  Un archivo ya importado no cambia '
                      'nada; uno dañado se rechaza.'}),
            ('**--exportar-clase** __IMAGEN__ __CLASE.csv__', {
                'en': 'Save the class\'s grid on that picture, counting each pupil\'s first '
                      'attempt, as a CSV file (one row per pupil, one column per point), and exit.',
                'es': 'Guarda la tabla de la clase en ese dibujo, contando el primer intento de '
                      'cada alumno, como archivo CSV (una fila por alumno, una columna por punto), '
                      'y termina.'}),
            ('**--exportar-scorm** __IMAGEN__ __PAQUETE.zip__ [__APROBADO__]', {
                'en': 'Save the web page as a SCORM 1.2 package for a learning platform, passed '
                      'at APROBADO per cent (50 if not given), and exit.',
                'es': 'Guarda la página web como un paquete SCORM 1.2 para una plataforma de '
                      'aprendizaje, que aprueba con APROBADO por ciento (50 si no se da), y termina.'}),
            ('**--exportar-moodle** __IMAGEN__ __PREGUNTA.xml__', {
                'en': 'Save the picture and its points as a Moodle drag-and-drop markers '
                      'question, and exit.',
                'es': 'Guarda el dibujo y sus puntos como una pregunta de Moodle de arrastrar '
                      'marcadores, y termina.'}),
            ('**--importar-moodle** __PREGUNTA.xml__ __CARPETA__', {
                'en': 'Turn the Moodle drag-and-drop markers questions of that file into '
                      'pictures with their points in CARPETA, and exit.',
                'es': 'Convierte las preguntas de Moodle de arrastrar marcadores de ese archivo en '
                      'dibujos con sus puntos en CARPETA, y termina.'}),
        ],
        'description': {
            'en': [
                '**Brisoll** helps you learn a picture by heart: a map, an anatomical drawing, '
                'a diagram, any JPEG or GIF file.  Mark its points and name them; Brisoll '
                'saves them beside the picture, in a points file with the picture\'s name and '
                'the extension **.PTS**.',
                'Its **TEST** button asks for the points one by one: it shows a name and you '
                'click that point\'s marker.  Brisoll counts the right answers, their '
                'percentage and the seconds, and Profesor Buho, the owl, reacts to every '
                'answer.',
                'A point whose name begins with **\\*** is a link: **\\*Europa.gif** opens '
                'another picture, **\\*Rios.txt** shows a text and **\\*Saludo.wav** plays a '
                'sound.  Any other point can carry a text, kept in definitions files beside '
                'the picture: the picture\'s own, with the extension **.DEF**, and '
                '**comun.def** in its folder.  Write them with the point\'s text editor, or '
                'as a glossary in **definiciones**(1).',
                '**Imprimir Ficha** (or Ctrl+P) prints the picture as a worksheet, or saves '
                'it as PDF: numbered circles on the points, lines for their names, and the '
                'answers on a second page.  **Exportar Lección** saves the picture with its '
                'points, texts and linked files in one **.zip**; opening such a file unpacks '
                'it into a new folder beside it, and refuses it whole if a path in it would '
                'leave that folder.',
                'Zoom from 1/8 to 8 times with the buttons under the picture, beside its '
                'zoom figure, or with Ctrl+wheel, Ctrl++ and Ctrl+- (enlarge, reduce), '
                'Ctrl+9 (the whole picture) and Ctrl+0 (100 %); the middle button drags the '
                'picture.  **Ajustar al abrir** opens a picture larger than the view whole.  '
                'Points keep their place at any zoom.',
                'Ctrl+Z undoes adding, deleting and moving points, and Ctrl+Y or '
                'Ctrl+Shift+Z does it again, back to the last save or the opening of the '
                'picture.  Drag a ball with Shift held to move its point.',
                'Without a mouse: Tab into the picture reaches a ball and the arrow keys go '
                'to the nearest ball that way.  On a ball, Enter is a click (it selects, or '
                'answers in a test), Shift+F10 or the Menu key a right click and Space a '
                'double click (the point\'s text, or its link).  M puts a cross on the '
                'picture; the arrow keys move it one pixel, with Shift ten, and Enter marks '
                'the place as a click does.  A screen reader hears each ball as a button, '
                'and in a test only its number and rough place, with every question and '
                'verdict said as it happens.',
                'The welcome window\'s **Información** button opens the demonstration, '
                '**Demo/Inicio.gif** under the folder Brisoll works in.  The windows and '
                'their messages are in Spanish.'],
            'es': [
                '**Brisoll** ayuda a aprender de memoria un dibujo: un mapa, una lámina de '
                'anatomía, un esquema, cualquier archivo JPEG o GIF.  Marca sus puntos y '
                'ponles nombre; Brisoll los guarda junto al dibujo, en un archivo de puntos '
                'con el nombre del dibujo y la extensión **.PTS**.',
                'Su botón **TEST** pregunta los puntos uno a uno: muestra un nombre y hay que '
                'pulsar la marca de ese punto.  Brisoll cuenta los aciertos, su porcentaje y '
                'los segundos, y el Profesor Buho, el búho, comenta cada respuesta.',
                'Un punto cuyo nombre empieza por **\\*** es un enlace: **\\*Europa.gif** abre '
                'otro dibujo, **\\*Rios.txt** muestra un texto y **\\*Saludo.wav** suena.  '
                'Cualquier otro punto puede llevar un texto, guardado en archivos de '
                'definiciones junto al dibujo: el del propio dibujo, con la extensión '
                '**.DEF**, y **comun.def** en su carpeta.  Se escriben con el editor de '
                'textos del punto, o como un glosario en **definiciones**(1).',
                '**Imprimir Ficha** (o Ctrl+P) imprime el dibujo como ficha, o la guarda en '
                'PDF: círculos numerados en los puntos, líneas para sus nombres y las '
                'soluciones en una segunda página.  **Exportar Lección** guarda el dibujo con '
                'sus puntos, textos y archivos enlazados en un solo **.zip**; al abrirlo se '
                'desempaqueta en una carpeta nueva a su lado, y se rechaza entero si alguna '
                'ruta saldría de ella.',
                'La imagen se amplía de 1/8 a 8 veces con los botones bajo el dibujo, junto '
                'a la cifra del zoom, o con Ctrl+rueda, Ctrl++ y Ctrl+- (ampliar, reducir), '
                'Ctrl+9 (el dibujo entero) y Ctrl+0 (100 %); el botón central del ratón '
                'arrastra el dibujo.  **Ajustar al abrir** abre entero un dibujo mayor que '
                'la vista.  Los puntos conservan su lugar con cualquier zoom.',
                'Ctrl+Z deshace añadir, eliminar y mover puntos, y Ctrl+Y o '
                'Ctrl+Mayús+Z lo rehace, hasta la última grabación o la apertura del dibujo.  '
                'Para mover un punto, arrastra su bola con Mayús pulsada.',
                'Sin ratón: Tab entra en el dibujo por una bola y las flechas van a la bola '
                'más cercana en esa dirección.  En una bola, Intro es un clic (selecciona, o '
                'responde en un test), Mayús+F10 o la tecla de menú un clic derecho y la '
                'barra espaciadora un doble clic (el texto del punto, o su enlace).  M pone '
                'una cruz en el dibujo; las flechas la mueven un píxel, con Mayús diez, e '
                'Intro marca el lugar como un clic.  Un lector de pantalla oye cada bola como '
                'un botón, y en un test solo su número y su lugar aproximado, con cada '
                'pregunta y cada veredicto en el momento.',
                'El botón **Información** de la ventana de bienvenida abre la demostración, '
                '**Demo/Inicio.gif** bajo la carpeta en la que trabaja Brisoll.'],
        },
        'files': [
            ('__picture__.PTS, __picture__.DEF, comun.def', {
                'en': 'Beside a picture: its points, its points\' texts, and the texts every '
                      'picture of the folder shares.  Windows-1252 text with CR LF line '
                      'ends, on every system.',
                'es': 'Junto a un dibujo: sus puntos, los textos de sus puntos y los textos '
                      'que comparten los dibujos de la carpeta.  Texto Windows-1252 con fin '
                      'de línea CR LF, en cualquier sistema.'}),
        ],
        'examples': [
            ('brisoll', {
                'en': 'Show the pictures of the folder you are in.',
                'es': 'Muestra los dibujos de la carpeta en la que estás.'}),
            ('brisoll --escritorio', {
                'en': 'Work in your own copy of the samples, as from the menu.',
                'es': 'Trabaja en tu copia de las muestras, como desde el menú.'}),
            ('brisoll mapa.jpg', {
                'en': 'Open **mapa.jpg** with its points.',
                'es': 'Abre **mapa.jpg** con sus puntos.'}),
        ],
        'see_also': '**definiciones**(1)',
    },
    'definiciones': {
        'program': 'Zuvovidodara',
        'whatis': {
            'en': 'write glossaries of terms with their definitions and practise on them',
            'es': 'escribe glosarios de términos con sus definiciones y practica con ellos'},
        'file': {
            'en': 'A glossary to open at the start: **.def**, or **.kvtml**, **.csv**, **.tsv** '
                  'or **.txt** from other vocabulary and flash-card programs.',
            'es': 'Un glosario que se abre al empezar: **.def**, o **.kvtml**, **.csv**, '
                  '**.tsv** o **.txt** de otros programas de vocabulario y de tarjetas.'},
        'description': {
            'en': [
                '**definiciones** starts Zuvovidodara, a glossary editor: type a term, write '
                'its definition and add it.  The terms stay in order, and the list finds a '
                'term while you type it.',
                'Its quiz shows one definition at a time, in random order, and you type its '
                'term and press Enter.  Zuvovidodara counts the questions, the right answers '
                'and their percentage, and shows the right term after a wrong answer.',
                'Glossaries are definitions files, which **brisoll**(1) reads too: a glossary '
                'saved as **comun.def** in a folder of pictures, or with a picture\'s name '
                'and the extension **.DEF**, gives Brisoll the texts of the points.  Brisoll\'s '
                '**Zuvovidodara** button starts this program.  The window is in Spanish.'],
            'es': [
                '**definiciones** abre Zuvovidodara, un editor de glosarios: escribe un '
                'término, su definición y añádelo.  Los términos quedan en orden, y la lista '
                'encuentra un término mientras lo escribes.',
                'Su test muestra una definición cada vez, en orden al azar, y hay que '
                'escribir su término y pulsar Intro.  Zuvovidodara cuenta las preguntas, los '
                'aciertos y su porcentaje, y muestra el término correcto tras un fallo.',
                'Los glosarios son archivos de definiciones, que **brisoll**(1) también lee: '
                'un glosario guardado como **comun.def** en una carpeta de dibujos, o con el '
                'nombre de un dibujo y la extensión **.DEF**, da a Brisoll los textos de los '
                'puntos.  El botón **Zuvovidodara** de Brisoll abre este programa.'],
        },
        'files': [
            ('__glossary__.def', {
                'en': 'A glossary: Windows-1252 text with CR LF line ends on every system, '
                      'each record a quoted term and its definition.',
                'es': 'Un glosario: texto Windows-1252 con fin de línea CR LF en cualquier '
                      'sistema, cada registro un término entre comillas y su definición.'}),
        ],
        'examples': [
            ('definiciones', {
                'en': 'Start with an empty glossary.',
                'es': 'Empieza con un glosario vacío.'}),
            ('definiciones Demo/Glosario.def', {
                'en': 'Open the glossary of the demonstration.',
                'es': 'Abre el glosario de la demostración.'}),
        ],
        'see_also': '**brisoll**(1)',
    },
}

PLACEHOLDERS = {
    'picture': {'en': 'picture', 'es': 'dibujo'},
    'glossary': {'en': 'glossary', 'es': 'glosario'},
    'Documents': {'en': 'Documents', 'es': 'Documentos'},
}


def roff(text, language):
    """Inline text as roff: marks to fonts, hyphens and backslashes escaped."""
    def words(raw):
        return raw.replace('\\', '\\e').replace('-', '\\-').replace('\0', '*')

    text = text.replace('\\*', '\0')  # a literal asterisk, written \* in the texts
    out = []
    pos = 0
    for match in re.finditer(r'\*\*(.+?)\*\*|__(.+?)__', text):
        out.append(words(text[pos:match.start()]))
        if match.group(1) is not None:
            out.append('\\fB' + words(match.group(1)) + '\\fR')
        else:
            inner = match.group(2)
            inner = PLACEHOLDERS.get(inner, {}).get(language, inner)
            out.append('\\fI' + words(inner) + '\\fR')
        pos = match.end()
    out.append(words(text[pos:]))
    # One sentence a line, so that groff spaces sentences as it should; a line that
    # begins with a dot or an apostrophe would be read as a request.
    lines = ''.join(out).split('  ')
    return '\n'.join('\\&' + line if line[:1] in ('.', "'") else line for line in lines)


def tagged(lines, items, language):
    for tag, texts in items:
        lines += ['.TP', roff(tag, language), roff(texts[language], language)]


def page(command, spec, language, data_dir, version, date):
    def heading(key):
        lines.append('.SH ' + roff(HEADINGS[key][language], language))

    file_word = FILE[language]
    lines = [
        '.\\" Written by packaging/man/manpages.py; edit the texts there.',
        '.TH %s 1 %s "%s %s" "%s"' % (command.upper(), date, spec['program'], version,
                                    roff(MANUAL[language], language)),
    ]
    heading('name')
    lines.append('%s \\- %s' % (command, roff(spec['whatis'][language], language)))
    heading('synopsis')
    lines += ['.SY %s' % command, '.OP \\-\\-escritorio', '.OP \\-\\-',
              '.RI [ %s ]' % roff(file_word, language), '.YS',
              '.SY %s' % command, '.B \\-\\-help', '.YS',
              '.SY %s' % command, '.B \\-\\-version', '.YS']
    heading('description')
    for paragraph in spec['description'][language]:
        lines += ['.PP', roff(paragraph, language)]
    heading('options')
    tagged(lines, [('__%s__' % file_word, spec['file'])] + spec.get('options', []) + OPTIONS, language)
    heading('exit')
    tagged(lines, EXIT_STATUS, language)
    heading('environment')
    tagged(lines, ENVIRONMENT, language)
    heading('files')
    files = [(tag.replace('@DATA@', data_dir), texts) for tag, texts in SHARED_FILES]
    tagged(lines, files + spec['files'], language)
    heading('examples')
    tagged(lines, [('**%s**' % example, texts) for example, texts in spec['examples']], language)
    heading('see_also')
    lines.append(roff(spec['see_also'], language))
    return '\n'.join(lines) + '\n'


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.split('\n\n')[1])
    output, data_dir, version, date = sys.argv[1:]
    for command, spec in PAGES.items():
        for language in LANGUAGES:
            folder = os.path.join(output, 'man1' if language == 'en' else language + '/man1')
            os.makedirs(folder, exist_ok=True)
            text = page(command, spec, language, data_dir, version, date)
            # Maximum compression and no time stamp, as Debian's own tools write them.
            with open(os.path.join(folder, command + '.1.gz'), 'wb') as raw:
                with gzip.GzipFile(filename='', mode='wb', fileobj=raw, compresslevel=9, mtime=0) as packed:
                    packed.write(text.encode('utf-8'))


if __name__ == '__main__':
    main()
