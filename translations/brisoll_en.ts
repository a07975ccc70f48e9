<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>zuvovidodara</name>
    <message>
        <source>No se ha podido iniciar Brisoll.</source>
        <translation>Brisoll could not be started.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Hay cambios sin salvar, ¿Seguir de todos modos?</source>
        <translation>There are unsaved changes. Continue anyway?</translation>
    </message>
    <message>
        <source>Atención</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>YA EXISTE ESTE TÉRMINO</source>
        <translation>THIS TERM ALREADY EXISTS</translation>
    </message>
    <message>
        <source>Abrir Archivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Grabar en Archivo</source>
        <translation>Save to File</translation>
    </message>
    <message>
        <source>No se ha podido escribir el archivo en el disco</source>
        <translation>The file could not be written to the disk</translation>
    </message>
    <message>
        <source>Grabado «%1»</source>
        <translation>Saved “%1”</translation>
    </message>
    <message>
        <source>Todavía no se ha abierto ni grabado ningún glosario.</source>
        <translation>No glossary has been opened or saved yet.</translation>
    </message>
    <message>
        <source>Glosarios recientes</source>
        <translation>Recent Glossaries</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>¿Qué glosario quieres abrir?</source>
        <translation>Which glossary do you want to open?</translation>
    </message>
    <message>
        <source>Archivos de definiciones (*.def)</source>
        <translation>Definitions files (*.def)</translation>
    </message>
    <message>
        <source>Todos los glosarios (*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)</source>
        <translation>All glossaries (*.def;*.kvtml;*.csv;*.tsv;*.tab;*.txt)</translation>
    </message>
    <message>
        <source>Vocabulario KVTML (*.kvtml)</source>
        <translation>KVTML vocabulary (*.kvtml)</translation>
    </message>
    <message>
        <source>Texto CSV UTF-8 (*.csv)</source>
        <translation>UTF-8 CSV text (*.csv)</translation>
    </message>
    <message>
        <source>Texto separado por tabuladores (*.tsv;*.tab)</source>
        <translation>Tab-separated text (*.tsv;*.tab)</translation>
    </message>
    <message>
        <source>Texto de tarjetas (*.txt)</source>
        <translation>Flashcard text (*.txt)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Texto separado por tabuladores, para tarjetas (*.txt)</source>
        <translation>Tab-separated text, for flashcards (*.txt)</translation>
    </message>
    <message>
        <source>Página web para los alumnos (*.html)</source>
        <translation>Web page for pupils (*.html)</translation>
    </message>
    <message>
        <source>«%1» es una carpeta, no un glosario.</source>
        <translation>“%1” is a folder, not a glossary.</translation>
    </message>
    <message>
        <source>«%1» no es un archivo corriente (es un dispositivo, una tubería o un conector).</source>
        <translation>“%1” is not a regular file (it is a device, a pipe or a socket).</translation>
    </message>
    <message>
        <source>El glosario admite %1 entradas: la siguiente no se ha abierto.</source>
        <translation>A glossary holds %1 entries: the next one was not opened.</translation>
    </message>
    <message>
        <source>El glosario admite %2 entradas: las %1 siguientes no se han abierto.</source>
        <extracomment>%1 the entries left out, %2 the most a glossary holds</extracomment>
        <translation>A glossary holds %2 entries: the next %1 were not opened.</translation>
    </message>
    <message>
        <source>Una entrada sin término no se ha abierto.</source>
        <translation>An entry without a term was not opened.</translation>
    </message>
    <message>
        <source>%1 entradas sin término no se han abierto.</source>
        <translation>%1 entries without a term were not opened.</translation>
    </message>
    <message>
        <source>Una entrada traía más columnas o idiomas: solo se han abierto los dos primeros.</source>
        <translation>An entry had more columns or languages: only the first two were opened.</translation>
    </message>
    <message>
        <source>%1 entradas traían más columnas o idiomas: solo se han abierto los dos primeros.</source>
        <translation>%1 entries had more columns or languages: only the first two were opened.</translation>
    </message>
    <message>
        <source>Una entrada tenía letras que un archivo .DEF no admite: se han cambiado por la letra básica o por &quot;?&quot;.</source>
        <translation>An entry had letters that a .DEF file cannot hold: they were replaced by the plain letter or by &quot;?&quot;.</translation>
    </message>
    <message>
        <source>%1 entradas tenían letras que un archivo .DEF no admite: se han cambiado por la letra básica o por &quot;?&quot;.</source>
        <translation>%1 entries had letters that a .DEF file cannot hold: they were replaced by the plain letter or by &quot;?&quot;.</translation>
    </message>
    <message>
        <source>Una entrada tenía un texto demasiado largo: se ha recortado.</source>
        <translation>An entry had a text that was too long: it was shortened.</translation>
    </message>
    <message>
        <source>%1 entradas tenían un texto demasiado largo: se ha recortado.</source>
        <translation>%1 entries had texts that were too long: they were shortened.</translation>
    </message>
    <message>
        <source>Una entrada tenía comillas dobles: se han cambiado por apóstrofos.</source>
        <translation>An entry had double quotes: they were replaced by apostrophes.</translation>
    </message>
    <message>
        <source>%1 entradas tenían comillas dobles: se han cambiado por apóstrofos.</source>
        <translation>%1 entries had double quotes: they were replaced by apostrophes.</translation>
    </message>
    <message>
        <source>El archivo es demasiado grande para ser un glosario.</source>
        <translation>The file is too large to be a glossary.</translation>
    </message>
    <message>
        <source>No se ha podido abrir el archivo: %1</source>
        <translation>The file could not be opened: %1</translation>
    </message>
    <message>
        <source>No se ha abierto el glosario.</source>
        <translation>The glossary was not opened.</translation>
    </message>
    <message>
        <source>Glosario</source>
        <translation>Glossary</translation>
    </message>
    <message>
        <source>El glosario está vacío: no hay nada que imprimir.</source>
        <translation>The glossary is empty: there is nothing to print.</translation>
    </message>
    <message>
        <source>¿Cómo quieres imprimir el glosario?</source>
        <translation>How do you want to print the glossary?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Examen</source>
        <translation>Exam</translation>
    </message>
    <message>
        <source>Acierto.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Fallo. Era %1.</source>
        <translation>Wrong. It was %1.</translation>
    </message>
    <message>
        <source>Fin del test. %1 aciertos de %2, %3 por ciento.</source>
        <translation>End of the test. %1 right out of %2, %3 percent.</translation>
    </message>
    <message>
        <source>Pregunta %1: %2</source>
        <translation>Question %1: %2</translation>
    </message>
    <message>
        <source>Una copia de recuperación está dañada y se ha apartado como «%1».</source>
        <translation>A recovery copy is damaged and has been set aside as “%1”.</translation>
    </message>
    <message>
        <source>Zuvovidodara se cerró con un glosario sin grabar: %1.<byte value="xd"/>Último cambio: %2. ¿Recuperarlo? Cancelar lo descarta.</source>
        <translation>Zuvovidodara closed with an unsaved glossary: %1.<byte value="xd"/>Last change: %2. Recover it? Cancel discards it.</translation>
    </message>
    <message>
        <source>sin nombre</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm:ss</source>
        <comment>date and time</comment>
        <translation>d MMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Término:</source>
        <translation>Term:</translation>
    </message>
    <message>
        <source>Definición:</source>
        <translation>Definition:</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Corrección:</source>
        <translation>Correction:</translation>
    </message>
    <message>
        <source>Pregunta Número</source>
        <translation>Question Number</translation>
    </message>
    <message>
        <source>Número de Aciertos</source>
        <translation>Right Answers</translation>
    </message>
    <message>
        <source>Porcentaje de Aciertos</source>
        <translation>Percentage Right</translation>
    </message>
    <message>
        <source>Comenzar de Nuevo</source>
        <translation>Start Again</translation>
    </message>
    <message>
        <source>Terminar Test</source>
        <translation>End Test</translation>
    </message>
</context>
</TS>
