<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>aprendizaje</name>
    <message>
        <source>¿Quién practica? Su nombre se guarda con cada test, y el progreso y el repaso son los suyos. Vacío: todos juntos.</source>
        <translation>Who&apos;s practising? Their name is kept with each test, and the progress and review are theirs. Empty: everyone together.</translation>
    </message>
    <message>
        <source>¿Quién practica?</source>
        <translation>Who&apos;s practising?</translation>
    </message>
    <message>
        <source>Para repasar hoy: </source>
        <translation>Due today: </translation>
    </message>
    <message>
        <source>(sin grabar)</source>
        <translation>(unsaved)</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 en </source>
        <translation>%1 in </translation>
    </message>
    <message>
        <source>
Pulsa un nombre para abrirlo.</source>
        <translation>
Click a name to open it.</translation>
    </message>
    <message>
        <source>Nada que repasar hoy.</source>
        <translation>Nothing to review today.</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Hoy no queda nada por repasar aquí: todo está al día y ya se han visto los nuevos de hoy.</source>
        <translation>Nothing is left to review here today: everything is up to date and today&apos;s new ones have been seen.</translation>
    </message>
    <message>
        <source>Repaso</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>No se ha podido guardar el historial de tests. Los resultados se guardarán más adelante si es posible.</source>
        <translation>The test history could not be saved. The results will be saved later if possible.</translation>
    </message>
    <message>
        <source>dd/MM/yy HH:mm</source>
        <extracomment>The date of a test under the progress chart, as QDateTime::toString reads it.</extracomment>
        <translation>d MMM yy HH:mm</translation>
    </message>
    <message numerus="yes">
        <source>%n pregunta</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n preguntas</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Porcentaje de aciertos (%1)</source>
        <translation>Percent correct (%1)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2%</translation>
    </message>
    <message>
        <source>hoy</source>
        <translation>today</translation>
    </message>
    <message>
        <source>Progreso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Fecha del test</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>Porcentaje de aciertos</source>
        <translation>Percent correct</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Solo algunas preguntas (Repetir fallos, Repaso)</source>
        <translation>Some questions only (Retry misses, Review)</translation>
    </message>
    <message>
        <source>Los más fallados:</source>
        <translation>Most missed:</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Para repasar, día a día</source>
        <translation>Due for review, day by day</translation>
    </message>
    <message>
        <source>Cuántos puntos o términos toca repasar hoy y en los próximos 30 días</source>
        <translation>How many points or terms are due for review today and in the next 30 days</translation>
    </message>
    <message>
        <source>Probabilidad de recordar hoy:</source>
        <translation>Chance of recall today:</translation>
    </message>
    <message>
        <source>Retención deseada:</source>
        <translation>Desired retention:</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Con qué probabilidad quieres recordar lo aprendido al repasarlo: más alta, más repasos</source>
        <translation>How likely you want to be to recall what you learnt when you review it: higher means more reviews</translation>
    </message>
    <message>
        <source>Nuevos por día:</source>
        <translation>New per day:</translation>
    </message>
    <message>
        <source>Cuántos puntos o términos nunca preguntados añade un Repaso cada día</source>
        <translation>How many points or terms never asked a Review adds each day</translation>
    </message>
    <message>
        <source>Alumno:</source>
        <translation>Pupil:</translation>
    </message>
    <message>
        <source>El progreso de un alumno, o el de todos juntos</source>
        <translation>One pupil&apos;s progress, or everyone&apos;s together</translation>
    </message>
    <message>
        <source>Para repasar: %1 hoy, %2 en 30 días</source>
        <translation>Due: %1 today, %2 in 30 days</translation>
    </message>
    <message>
        <source>Nada preguntado todavía.</source>
        <translation>Nothing asked yet.</translation>
    </message>
    <message>
        <source>Progreso: %1</source>
        <translation>Progress: %1</translation>
    </message>
    <message>
        <source>Aún no hay tests de %1</source>
        <translation>No tests of %1 yet</translation>
    </message>
    <message numerus="yes">
        <source>%n test</source>
        <translation>
            <numerusform>%n test</numerusform>
            <numerusform>%n tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tests</source>
        <translation>
            <numerusform>%n test</numerusform>
            <numerusform>%n tests</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 de %3</source>
        <translation>%1: %2 out of %3</translation>
    </message>
    <message numerus="yes">
        <source>%n fallo</source>
        <translation>
            <numerusform>%n miss</numerusform>
            <numerusform>%n misses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fallos</source>
        <translation>
            <numerusform>%n miss</numerusform>
            <numerusform>%n misses</numerusform>
        </translation>
    </message>
    <message>
        <source>Ningún fallo todavía.</source>
        <translation>No misses yet.</translation>
    </message>
    <message>
        <source>Todos los alumnos</source>
        <translation>All pupils</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Repetir fallos</source>
        <translation>Retry misses</translation>
    </message>
    <message>
        <source>Un test de los puntos fallados, cada uno una vez.</source>
        <translation>A test of the points missed, each one once.</translation>
    </message>
    <message>
        <source>Un test de lo que toca repasar hoy, lo más atrasado primero, y luego algo nuevo.</source>
        <translation>A test of what is due today, the most overdue first, then something new.</translation>
    </message>
    <message>
        <source>Con marcas</source>
        <translation>With markers</translation>
    </message>
    <message>
        <source>Mapa mudo</source>
        <translation>Blank map</translation>
    </message>
    <message>
        <source>Escribir nombre</source>
        <translation>Type the name</translation>
    </message>
    <message>
        <source>, a %1 px</source>
        <translation>, %1 px away</translation>
    </message>
    <message>
        <source> (%1 s)</source>
        <translation> (%1 s)</translation>
    </message>
    <message>
        <source>%1. %2: acierto</source>
        <translation>%1. %2: right</translation>
    </message>
    <message>
        <source>(nada)</source>
        <translation>(nothing)</translation>
    </message>
    <message>
        <source>%1. %2: fallo, %3</source>
        <translation>%1. %2: wrong, %3</translation>
    </message>
    <message>
        <source>Resultados: %1 de %2 aciertos</source>
        <translation>Results: %1 of %2 right</translation>
    </message>
    <message>
        <source>%1 de %2 (%3 %) en %4</source>
        <translation>%1 out of %2 (%3%) in %4</translation>
    </message>
    <message numerus="yes">
        <source>%n acierto</source>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n aciertos</source>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segundo</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n segundos</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>comun</name>
    <message>
        <source>Test  Finalizado</source>
        <translation>Test  Finished</translation>
    </message>
</context>
<context>
    <name>hojas</name>
    <message numerus="yes">
        <source>%n términos</source>
        <translation>
            <numerusform>%n term</numerusform>
            <numerusform>%n terms</numerusform>
        </translation>
    </message>
    <message>
        <source>Nombre: ______________________________    Fecha: ______________</source>
        <translation>Name: ______________________________    Date: ______________</translation>
    </message>
    <message>
        <source>%1 — Soluciones</source>
        <translation>%1 — Answers</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Los nombres de cada número.</source>
        <translation>The names of each number.</translation>
    </message>
</context>
<context>
    <name>intercambio</name>
    <message>
        <source>Faltan las comillas que cierran el campo que empieza en la línea %1.</source>
        <translation>The closing quotes of the field that begins on line %1 are missing.</translation>
    </message>
    <message>
        <source>Hay texto después de unas comillas de cierre en la línea %1.</source>
        <translation>There is text after closing quotes on line %1.</translation>
    </message>
    <message>
        <source>el archivo se termina antes de tiempo</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>el XML está mal formado</source>
        <translation>the XML is badly formed</translation>
    </message>
    <message>
        <source>hay un elemento inesperado</source>
        <translation>there is an unexpected element</translation>
    </message>
    <message>
        <source>no se puede leer</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>El archivo no es XML válido (línea %1): %2.</source>
        <translation>The file is not valid XML (line %1): %2.</translation>
    </message>
    <message>
        <source>El archivo no es un vocabulario KVTML.</source>
        <translation>The file is not a KVTML vocabulary.</translation>
    </message>
    <message>
        <source>El archivo es KVTML %1; solo se leen archivos KVTML 2.0.</source>
        <translation>The file is KVTML %1; only KVTML 2.0 files can be read.</translation>
    </message>
    <message>
        <source>no es un archivo .zip</source>
        <translation>it is not a .zip file</translation>
    </message>
    <message>
        <source>el archivo .zip está dañado</source>
        <translation>the .zip file is damaged</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>no se puede leer el archivo</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>no se puede escribir en el disco</source>
        <translation>the disk cannot be written to</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>there is no memory left</translation>
    </message>
    <message>
        <source>está protegido con contraseña</source>
        <translation>it is protected by a password</translation>
    </message>
    <message>
        <source>está comprimido de una forma que no se admite</source>
        <translation>it is compressed in a way that is not supported</translation>
    </message>
    <message>
        <source>error %1 del archivo .zip</source>
        <translation>.zip file error %1</translation>
    </message>
    <message>
        <source>no se puede crear su carpeta (otro archivo tiene su nombre)</source>
        <translation>its folder cannot be made (another file has its name)</translation>
    </message>
    <message>
        <source>la lección lo trae dos veces</source>
        <translation>the lesson holds it twice</translation>
    </message>
    <message>
        <source>La lección tiene demasiados archivos.</source>
        <translation>The lesson has too many files.</translation>
    </message>
    <message>
        <source>El archivo .zip está dañado.</source>
        <translation>The .zip file is damaged.</translation>
    </message>
    <message>
        <source>La lección no se ha abierto: «%1» quedaría fuera de su carpeta.</source>
        <translation>The lesson was not opened: “%1” would land outside its folder.</translation>
    </message>
    <message>
        <source>La lección no se ha abierto: «%1» está protegido con contraseña.</source>
        <translation>The lesson was not opened: “%1” is protected by a password.</translation>
    </message>
    <message>
        <source>La lección es demasiado grande para desempaquetarla.</source>
        <translation>The lesson is too large to unpack.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta %1</source>
        <translation>The folder %1 could not be made</translation>
    </message>
    <message>
        <source>No se ha podido desempaquetar «%1»: %2.</source>
        <translation>“%1” could not be unpacked: %2.</translation>
    </message>
    <message>
        <source>No se ha podido crear %1: %2</source>
        <translation>%1 could not be made: %2</translation>
    </message>
    <message>
        <source>No se ha podido leer %1: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>No se ha podido añadir %1</source>
        <translation>%1 could not be added</translation>
    </message>
    <message>
        <source>No se ha podido escribir %1: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>No se ha podido abrir la lección: %1.</source>
        <translation>The lesson could not be opened: %1.</translation>
    </message>
</context>
<context>
    <name>paginaweb</name>
    <message>
        <source>%1: %2 % (%3 de %4) en %5 s, %6</source>
        <translation>%1: %2 % (%3 of %4) in %5 s, %6</translation>
    </message>
    <message>
        <source>%1: %2 de %3 %4</source>
        <translation>%1: %2 of %3 %4</translation>
    </message>
    <message>
        <source>alumno lo falla</source>
        <translation>pupil misses it</translation>
    </message>
    <message>
        <source>alumnos lo fallan</source>
        <translation>pupils miss it</translation>
    </message>
    <message>
        <source>%1 no es una imagen JPEG ni GIF.</source>
        <translation>%1 is neither a JPEG nor a GIF picture.</translation>
    </message>
    <message>
        <source>No se encuentra la imagen %1.</source>
        <translation>The picture %1 cannot be found.</translation>
    </message>
    <message>
        <source>No se ha podido crear %1: %2</source>
        <translation>%1 could not be made: %2</translation>
    </message>
    <message>
        <source>No se ha podido guardar %1: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>El archivo de resultados está dañado o se ha cambiado a mano.</source>
        <translation>The results file is damaged or was changed by hand.</translation>
    </message>
    <message>
        <source>El archivo no es un archivo de resultados de una página de Brisoll.</source>
        <translation>The file is not a results file of a Brisoll page.</translation>
    </message>
    <message>
        <source>El archivo es demasiado grande para ser de resultados.</source>
        <translation>The file is too large to be a results file.</translation>
    </message>
    <message>
        <source>Estos resultados son de una versión más nueva de la página.</source>
        <translation>These results are from a newer version of the page.</translation>
    </message>
    <message>
        <source>Estos resultados son de otra lección, o de esta con otros puntos:
%1</source>
        <translation>These results are from another lesson, or from this one with other points:
%1</translation>
    </message>
    <message>
        <source>Estos resultados son de una forma de test que este programa no conoce.</source>
        <translation>These results are from a kind of test this program does not know.</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo: %1</source>
        <translation>The file could not be read: %1</translation>
    </message>
    <message>
        <source>No se ha podido guardar ningún resultado en el historial:</source>
        <translation>No result could be saved in the history:</translation>
    </message>
    <message>
        <source>Resultados nuevos: %1. Ya importados antes: %2.</source>
        <translation>New results: %1. Already imported before: %2.</translation>
    </message>
    <message>
        <source>Estos archivos no se han importado:</source>
        <translation>These files were not imported:</translation>
    </message>
    <message>
        <source>es</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Realiza un test con los puntos memorizados.</source>
        <translation>Take a test on the points learnt.</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Reducir (-)</source>
        <translation>Zoom out (-)</translation>
    </message>
    <message>
        <source>Ajustar a la pantalla</source>
        <translation>Fit to the screen</translation>
    </message>
    <message>
        <source>Ajustar a la pantalla (9)</source>
        <translation>Fit to the screen (9)</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ampliar (+)</source>
        <translation>Zoom in (+)</translation>
    </message>
    <message>
        <source>Pregunta Nº</source>
        <translation>Question No.</translation>
    </message>
    <message>
        <source>Número de Aciertos</source>
        <translation>Right Answers</translation>
    </message>
    <message>
        <source>Porcentaje Aciertos</source>
        <translation>Percentage Right</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Profesor Buho</source>
        <translation>Professor Owl</translation>
    </message>
    <message>
        <source>Reinicializa el test desde el principio</source>
        <translation>Starts the test again from the beginning</translation>
    </message>
    <message>
        <source>Reiniciar Test</source>
        <translation>Restart Test</translation>
    </message>
    <message>
        <source>Termina el test y vuelve a pantalla de entrada de datos.</source>
        <translation>Ends the test and goes back to the points.</translation>
    </message>
    <message>
        <source>Terminar Test</source>
        <translation>End Test</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Escribe tu nombre:</source>
        <translation>Type your name:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Guardar resultados</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Test  Finalizado</source>
        <translation>Test  Finished</translation>
    </message>
    <message>
        <source>Punto %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Los sonidos solo se oyen en el programa Brisoll.</source>
        <translation>Sounds can only be heard in the Brisoll program.</translation>
    </message>
    <message>
        <source>Este enlace no está en la página.</source>
        <translation>This link is not in the page.</translation>
    </message>
    <message>
        <source>Yupiiii</source>
        <translation>Yippeeee</translation>
    </message>
    <message>
        <source>Muy bien</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Pero... ¿Cómo es posible?</source>
        <translation>But... How can that be?</translation>
    </message>
    <message>
        <source>No quiero verlo</source>
        <translation>I don&apos;t want to see it</translation>
    </message>
    <message>
        <source>Me matas</source>
        <translation>You&apos;re killing me</translation>
    </message>
    <message>
        <source>Resultados de %1: %2 de %3 aciertos</source>
        <translation>Results of %1: %2 of %3 right</translation>
    </message>
    <message>
        <source>%1 de %2 (%3 %) en %4</source>
        <translation>%1 of %2 (%3 %) in %4</translation>
    </message>
    <message>
        <source>%1 acierto</source>
        <translation>%1 right answer</translation>
    </message>
    <message>
        <source>%1 aciertos</source>
        <translation>%1 right answers</translation>
    </message>
    <message>
        <source>%1 segundo</source>
        <translation>%1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>(nada)</source>
        <translation>(nothing)</translation>
    </message>
    <message>
        <source>%1: acierto (%2 s)</source>
        <translation>%1: right (%2 s)</translation>
    </message>
    <message>
        <source>%1: fallo, %2 (%3 s)</source>
        <translation>%1: wrong, %2 (%3 s)</translation>
    </message>
    <message>
        <source>Código de verificación: %1</source>
        <translation>Check code: %1</translation>
    </message>
    <message>
        <source>Preguntas sobre las definiciones del glosario.</source>
        <translation>Questions on the glossary&apos;s definitions.</translation>
    </message>
    <message>
        <source>Término:</source>
        <translation>Term:</translation>
    </message>
    <message>
        <source>Términos</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source>Definición:</source>
        <translation>Definition:</translation>
    </message>
    <message>
        <source>Pregunta Número</source>
        <translation>Question Number</translation>
    </message>
    <message>
        <source>Porcentaje de Aciertos</source>
        <translation>Percentage Right</translation>
    </message>
    <message>
        <source>Corrección:</source>
        <translation>Correction:</translation>
    </message>
    <message>
        <source>Comenzar de Nuevo</source>
        <translation>Start Again</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>máx. %1</source>
        <translation>max. %1</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>no existe %1</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Uso: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>trabaja en la carpeta Brisoll de tus documentos, que la primera vez se crea con una copia de las muestras (como al abrirlo desde el menú)</source>
        <translation>work in the folder Brisoll in your documents folder, made on the first start from a copy of the samples (as when started from the menu)</translation>
    </message>
    <message>
        <source>lo que sigue es el nombre de un archivo, aunque empiece por -</source>
        <translation>what follows is a file name, even if it begins with -</translation>
    </message>
    <message>
        <source>muestra esta ayuda y termina</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>muestra la versión y termina</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>
Manual: man %1
</source>
        <translation>
Manual page: man %1
</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>sólo se puede abrir un archivo: %1</source>
        <translation>only one file can be opened: %1</translation>
    </message>
    <message>
        <source>no se encuentra el archivo %1</source>
        <translation>cannot find the file %1</translation>
    </message>
    <message>
        <source>%1 es una carpeta, no un archivo</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 no es un archivo corriente (es un dispositivo, una tubería o un conector)</source>
        <translation>%1 is not a regular file (it is a device, a pipe or a socket)</translation>
    </message>
    <message>
        <source>no se puede leer el archivo %1</source>
        <translation>cannot read the file %1</translation>
    </message>
    <message>
        <source>no se puede crear %1</source>
        <translation>cannot create %1</translation>
    </message>
    <message>
        <source>no se puede copiar %1 en %2</source>
        <translation>cannot copy %1 to %2</translation>
    </message>
    <message>
        <source>el escritorio no indica una carpeta de documentos</source>
        <translation>the desktop names no documents folder</translation>
    </message>
    <message>
        <source>%1: %2; se trabaja en %3</source>
        <translation>%1: %2; working in %3</translation>
    </message>
    <message>
        <source>no se puede entrar en %1</source>
        <translation>cannot enter %1</translation>
    </message>
</context>
</TS>
