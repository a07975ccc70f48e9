<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>aprendizaje</name>
    <message>
        <source>(todos juntos)</source>
        <translation>(everyone together)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>El historial de tests es de una versión más nueva del programa, y esta no escribe en él. Los resultados se guardan aparte y pasarán al historial cuando sea posible.</source>
        <translation>The test history belongs to a newer version of the program, and this one does not write to it. The results are kept apart and will go into the history when possible.</translation>
    </message>
    <message>
        <source>El historial de tests está dañado: le falta una tabla o no es una base de datos. Los resultados se guardan aparte y pasarán al historial cuando se repare.</source>
        <translation>The test history is damaged: a table is missing or it is not a database. The results are kept apart and will go into the history once it is repaired.</translation>
    </message>
    <message>
        <source>En lugar del historial de tests hay un enlace simbólico, y el programa no lo sigue. Los resultados se guardan aparte mientras siga ahí.</source>
        <translation>A symbolic link stands where the test history should be, and the program does not follow it. The results are kept apart while it is there.</translation>
    </message>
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
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the figures in the progress window.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Pesos de partida</source>
        <translation>Starting weights</translation>
    </message>
    <message>
        <source>Pesos propios desde %1 repasos: pérdida %2 en vez de %3</source>
        <translation>Own weights from %1 reviews: loss %2 instead of %3</translation>
    </message>
    <message>
        <source>Los pesos del modelo de memoria se ajustan a las respuestas de cada alumno desde 64 repasos en días distintos, y solo se usan si predicen mejor sus aciertos y fallos</source>
        <translation>The memory model&apos;s weights are fitted to each pupil&apos;s answers from 64 reviews on different days, and used only when they predict the pupil&apos;s right and wrong answers better</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n vez no lo sabía</source>
        <translation>
            <numerusform>didn&apos;t know %n time</numerusform>
            <numerusform>didn&apos;t know %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n veces no lo sabía</source>
        <translation>
            <numerusform>didn&apos;t know %n time</numerusform>
            <numerusform>didn&apos;t know %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: no lo sabía</source>
        <translation>%1. %2: didn&apos;t know</translation>
    </message>
    <message>
        <source>Ver en la imagen</source>
        <translation>Show on picture</translation>
    </message>
    <message>
        <source>Rojo: punto fallado. Línea: del clic a su lugar. Naranja: punto pulsado.</source>
        <translation>Red: point missed. Line: from the click to its place. Orange: point clicked.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF la imagen con los fallos y la lista de respuestas.</source>
        <translation>Prints the picture with the misses and the list of answers, or saves them as PDF.</translation>
    </message>
    <message>
        <source>Ver en la imagen: %1</source>
        <translation>Show on picture: %1</translation>
    </message>
    <message>
        <source>Imagen con los fallos</source>
        <translation>Picture with the misses</translation>
    </message>
    <message>
        <source>Fallos de %1</source>
        <translation>Misses in %1</translation>
    </message>
    <message>
        <source>La imagen con cada punto fallado en rojo y lo que se pulsó en su lugar.</source>
        <translation>The picture with each point missed in red, and what was clicked instead.</translation>
    </message>
    <message>
        <source>La imagen de este test ya no está abierta.</source>
        <translation>The picture of this test is no longer open.</translation>
    </message>
    <message>
        <source> (tolerancia %1 px)</source>
        <translation> (tolerance %1 px)</translation>
    </message>
    <message>
        <source>%1. %2: fallo</source>
        <translation>%1. %2: wrong</translation>
    </message>
    <message>
        <source>%1. %2: fallo, más cerca de %3</source>
        <translation>%1. %2: wrong, nearer %3</translation>
    </message>
</context>
<context>
    <name>brisoll</name>
    <message>
        <source>El texto de «%1» no está grabado y se perderá. ¿Seguir de todos modos?</source>
        <translation>The text of “%1” is not saved and will be lost. Go on anyway?</translation>
    </message>
    <message>
        <source>%1 es una carpeta, no una imagen.</source>
        <translation>%1 is a folder, not a picture.</translation>
    </message>
    <message>
        <source>Mostrar Mandos</source>
        <translation>Show Controls</translation>
    </message>
    <message>
        <source>Ocultar Mandos</source>
        <translation>Hide Controls</translation>
    </message>
    <message>
        <source>Hay cambios sin salvar ¿Salir de todos modos?</source>
        <translation>There are unsaved changes. Quit anyway?</translation>
    </message>
    <message>
        <source>Atención</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Una copia de recuperación está dañada y se ha apartado como «%1».</source>
        <translation>A recovery copy is damaged and has been set aside as “%1”.</translation>
    </message>
    <message>
        <source>La imagen «%1» ya no existe; su copia de recuperación se ha apartado como «%2».</source>
        <translation>The picture “%1” no longer exists; its recovery copy has been set aside as “%2”.</translation>
    </message>
    <message>
        <source>Brisoll se cerró con cambios sin salvar en «%1».<byte value="xd"/>Último cambio: %2. ¿Recuperarlos? Cancelar los descarta.</source>
        <translation>Brisoll closed with unsaved changes in “%1”.<byte value="xd"/>Last change: %2. Recover them? Cancel discards them.</translation>
    </message>
    <message>
        <source>La copia de recuperación de «%1» se ha apartado como «%2».</source>
        <translation>The recovery copy of “%1” has been set aside as “%2”.</translation>
    </message>
    <message>
        <source>«%1» ya no existe; el texto de «%2» queda en «%3».</source>
        <translation>“%1” no longer exists; the text of “%2” is kept in “%3”.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nombre del punto de la imagen que se quiere memorizar.</source>
        <translation>Name of the point of the picture to learn.</translation>
    </message>
    <message>
        <source>Añade el punto a la lista de puntos (No lo graba en disco)</source>
        <translation>Adds the point to the list of points (does not save it to disk)</translation>
    </message>
    <message>
        <source>Graba en disco los puntos memorizados, asociándolos a la imagen.</source>
        <translation>Saves the points learnt to disk, with the picture.</translation>
    </message>
    <message>
        <source>Número de puntos memorizados para esta imagen.</source>
        <translation>Number of points learnt for this picture.</translation>
    </message>
    <message>
        <source>Elimina el punto seleccionado de la lista (No lo borra del disco)</source>
        <translation>Removes the selected point from the list (does not delete it from disk)</translation>
    </message>
    <message>
        <source>Carpetas o directorios</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Unidades de disco</source>
        <translation>Disk drives</translation>
    </message>
    <message>
        <source>Realiza un test con los puntos memorizados.</source>
        <translation>Take a test on the points learnt.</translation>
    </message>
    <message>
        <source>Reinicializa el test desde el principio</source>
        <translation>Starts the test again from the beginning</translation>
    </message>
    <message>
        <source>Termina el test y vuelve a pantalla de entrada de datos.</source>
        <translation>Ends the test and goes back to the points.</translation>
    </message>
    <message>
        <source>Permite asociar texto a cada punto.</source>
        <translation>Lets you attach a text to each point.</translation>
    </message>
    <message>
        <source>Archivos gráficos compatibles (Hacer click)</source>
        <translation>Pictures that can be opened (click one)</translation>
    </message>
    <message>
        <source>Oculta o muestra los botones de mando.</source>
        <translation>Hides or shows the control buttons.</translation>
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
        <source>Salir del programa.</source>
        <translation>Quit the program.</translation>
    </message>
    <message>
        <source>Nombre de los puntos en memoria</source>
        <translation>Names of the points learnt</translation>
    </message>
    <message>
        <source>Ubicación de próximo punto a añadir</source>
        <translation>Place of the next point to add</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Grabar Archivo .PTS</source>
        <translation>Save .PTS File</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Reiniciar Test</source>
        <translation>Restart Test</translation>
    </message>
    <message>
        <source>Terminar Test</source>
        <translation>End Test</translation>
    </message>
    <message>
        <source>Nombre del Punto:</source>
        <translation>Point Name:</translation>
    </message>
    <message>
        <source>Memorizados:</source>
        <translation>Learnt:</translation>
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
        <translation>Percent Right</translation>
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
        <source>Escribe primero el nombre y después pulsa en su lugar</source>
        <translation>Type the name first, then click its place</translation>
    </message>
    <message>
        <source>No se encuentra el archivo de inicio</source>
        <translation>The start file cannot be found</translation>
    </message>
    <message>
        <source>Hay cambios sin salvar, ¿Seguir de todos modos?</source>
        <translation>There are unsaved changes. Go on anyway?</translation>
    </message>
    <message>
        <source>Error cargando archivo</source>
        <translation>Error loading the file</translation>
    </message>
    <message>
        <source>Error tratando de acceder a la unidad</source>
        <translation>Error trying to reach the drive</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>La tecla M pone una cruz; las flechas la mueven e Intro marca el lugar.</source>
        <translation>The M key puts a cross; the arrow keys move it and Enter marks the place.</translation>
    </message>
    <message>
        <source>Necesita un ratón u otro dispositivo apuntador: se responde pulsando en la imagen.</source>
        <translation>Needs a mouse or another pointing device: you answer by clicking the picture.</translation>
    </message>
    <message>
        <source>Punto %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>arriba a la izquierda</source>
        <translation>top left</translation>
    </message>
    <message>
        <source>arriba</source>
        <translation>at the top</translation>
    </message>
    <message>
        <source>arriba a la derecha</source>
        <translation>top right</translation>
    </message>
    <message>
        <source>a la izquierda</source>
        <translation>on the left</translation>
    </message>
    <message>
        <source>en el centro</source>
        <translation>in the centre</translation>
    </message>
    <message>
        <source>a la derecha</source>
        <translation>on the right</translation>
    </message>
    <message>
        <source>abajo a la izquierda</source>
        <translation>bottom left</translation>
    </message>
    <message>
        <source>abajo</source>
        <translation>at the bottom</translation>
    </message>
    <message>
        <source>abajo a la derecha</source>
        <translation>bottom right</translation>
    </message>
    <message>
        <source>Es necesario escribir el nombre del punto primero.</source>
        <translation>Type the point&apos;s name first.</translation>
    </message>
    <message>
        <source>Es necesario marcar un punto en el gráfico primero.</source>
        <translation>Mark a point on the picture first.</translation>
    </message>
    <message>
        <source>El nombre indicado para el nuevo punto ya existe</source>
        <translation>The name given for the new point already exists</translation>
    </message>
    <message>
        <source>Se ha alcanzado el número máximo de puntos<byte value="xd"/>Sólo están permitidos un máximo de 50 puntos.</source>
        <translation>The maximum number of points has been reached<byte value="xd"/>No more than 50 points are allowed.</translation>
    </message>
    <message>
        <source>Ya hay otro punto con el nombre «%1».</source>
        <translation>There is already another point named “%1”.</translation>
    </message>
    <message>
        <source>No se ha podido escribir el archivo en el disco</source>
        <translation>The file could not be written to disk</translation>
    </message>
    <message>
        <source>Sin puntos: borrado «%1»</source>
        <translation>No points: “%1” deleted</translation>
    </message>
    <message>
        <source>Puntos grabados en «%1»</source>
        <translation>Points saved in “%1”</translation>
    </message>
    <message>
        <source>Ajustar al abrir</source>
        <translation>Fit on opening</translation>
    </message>
    <message>
        <source>Una imagen mayor que la vista se abre entera (Ctrl+9)</source>
        <translation>A picture larger than the view opens whole (Ctrl+9)</translation>
    </message>
    <message>
        <source>Reducir la imagen (Ctrl+-)</source>
        <translation>Zoom out (Ctrl+-)</translation>
    </message>
    <message>
        <source>Ampliar la imagen (Ctrl++)</source>
        <translation>Zoom in (Ctrl++)</translation>
    </message>
    <message>
        <source>Entera</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Ver la imagen entera (Ctrl+9)</source>
        <translation>See the whole picture (Ctrl+9)</translation>
    </message>
    <message>
        <source>La imagen a su tamaño real, 100 % (Ctrl+0)</source>
        <translation>The picture at its real size, 100 % (Ctrl+0)</translation>
    </message>
    <message>
        <source>Imagen al %1</source>
        <translation>Picture at %1</translation>
    </message>
    <message>
        <source>¿Qué punto es este?</source>
        <translation>Which point is this?</translation>
    </message>
    <message numerus="yes">
        <source>Fin del test. %n acierto de %1, %2 por ciento.</source>
        <translation>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fin del test. %n aciertos de %1, %2 por ciento.</source>
        <translation>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pregunta %1: %2</source>
        <translation>Question %1: %2</translation>
    </message>
    <message>
        <source> Punto %1, %2.</source>
        <translation> Point %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1. %n acierto de %2.</source>
        <translation>
            <numerusform>%1. %n right out of %2.</numerusform>
            <numerusform>%1. %n right out of %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %n aciertos de %2.</source>
        <translation>
            <numerusform>%1. %n right out of %2.</numerusform>
            <numerusform>%1. %n right out of %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acierto</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Yupiiii</source>
        <translation>Yippee</translation>
    </message>
    <message>
        <source>Con marcas</source>
        <translation>With marks</translation>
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
        <source>Se pulsa la marca del punto nombrado.</source>
        <translation>Click the mark of the point named.</translation>
    </message>
    <message>
        <source>Sin marcas: se pulsa en la imagen el lugar nombrado.</source>
        <translation>No marks: click the place named on the picture.</translation>
    </message>
    <message>
        <source>Se muestra un punto y se escribe su nombre.</source>
        <translation>A point is shown and you type its name.</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Píxeles de la imagen a los que un clic del Mapa mudo aún cuenta como acierto, si no cae más cerca de otro punto.</source>
        <translation>Pixels of the picture within which a Blank map click still counts as right, unless it is nearer another point.</translation>
    </message>
    <message>
        <source>Escribe el nombre del punto señalado y pulsa Intro.</source>
        <translation>Type the name of the point shown and press Enter.</translation>
    </message>
    <message>
        <source>Así se escribe</source>
        <translation>This is how it is spelt</translation>
    </message>
    <message>
        <source>Texto asociado al punto</source>
        <translation>Text of the point</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error al tratar de leer los datos desde el disco</source>
        <translation>Error trying to read the data from disk</translation>
    </message>
    <message>
        <source>Error al tratar de escribir los datos en disco</source>
        <translation>Error trying to write the data to disk</translation>
    </message>
    <message>
        <source>Gráfico (*.jpg;*.gif)|*.jpg;*.gif|Texto (*.txt)|*.txt|Sonido (*.wav)|*.wav|</source>
        <translation>Picture (*.jpg;*.gif)|*.jpg;*.gif|Text (*.txt)|*.txt|Sound (*.wav)|*.wav|</translation>
    </message>
    <message>
        <source>Enlace a otro gráfico</source>
        <translation>Link to another picture</translation>
    </message>
    <message>
        <source>Enlace a archivo de texto</source>
        <translation>Link to a text file</translation>
    </message>
    <message>
        <source>Enlace a archivo de sonido</source>
        <translation>Link to a sound file</translation>
    </message>
    <message>
        <source>Hay cambios sin salvar ¿Realizar el enlace de todos modos?</source>
        <translation>There are unsaved changes. Follow the link anyway?</translation>
    </message>
    <message>
        <source>Tipo de archivo no reconocido</source>
        <translation>File type not recognised</translation>
    </message>
    <message>
        <source>No se pudo realizar el enlace</source>
        <translation>The link could not be followed</translation>
    </message>
    <message>
        <source>Error tratando de reproducira archivo de sonido</source>
        <translation>Error trying to play the sound file</translation>
    </message>
    <message>
        <source>Error al tratar de editar la definicion</source>
        <translation>Error trying to edit the definition</translation>
    </message>
    <message>
        <source>brisoll: no se ha podido iniciar Zuvovidodara (%1; %2)</source>
        <translation>brisoll: Zuvovidodara could not be started (%1; %2)</translation>
    </message>
    <message>
        <source>[...] (Se muestran los primeros %1 KB de %2 KB del archivo.)</source>
        <translation>[...] (The first %1 KB of the file&apos;s %2 KB are shown.)</translation>
    </message>
    <message>
        <source>Error tratando de mostrar el archivo de texto</source>
        <translation>Error trying to show the text file</translation>
    </message>
    <message>
        <source>La clase</source>
        <translation>The Class</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>La clase: %1</source>
        <translation>The class: %1</translation>
    </message>
    <message>
        <source>Lecciones (*.zip)|*.zip|</source>
        <translation>Lessons (*.zip)|*.zip|</translation>
    </message>
    <message>
        <source>Abre primero la imagen de la lección.</source>
        <translation>Open the lesson&apos;s picture first.</translation>
    </message>
    <message>
        <source>Lección</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Imprimir, exportar o abrir la lección, e importar los resultados de su página web.</source>
        <translation>Print, export or open the lesson, and import the results of its web page.</translation>
    </message>
    <message>
        <source>Exportar Lección</source>
        <translation>Export Lesson</translation>
    </message>
    <message>
        <source>Lección grabada en «%1»</source>
        <translation>Lesson saved in “%1”</translation>
    </message>
    <message>
        <source>La lección se ha guardado sin estos enlaces, que no están en la carpeta de la imagen o no existen:
%1</source>
        <translation>The lesson was saved without these links, which are not in the picture&apos;s folder or do not exist:
%1</translation>
    </message>
    <message>
        <source>Abrir Lección</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>La lección se ha desempaquetado en %1, pero no tiene ninguna imagen.</source>
        <translation>The lesson was unpacked in %1, but it has no picture.</translation>
    </message>
    <message>
        <source>Páginas web (*.html)|*.html|</source>
        <translation>Web pages (*.html)|*.html|</translation>
    </message>
    <message>
        <source>Exportar Página Web</source>
        <translation>Export Web Page</translation>
    </message>
    <message>
        <source>Página web grabada en «%1»</source>
        <translation>Web page saved in “%1”</translation>
    </message>
    <message>
        <source>La página se hace con los puntos grabados y hay cambios sin salvar. ¿Grabar los puntos y seguir?</source>
        <translation>The page is made from the saved points, and there are unsaved changes. Save the points and go on?</translation>
    </message>
    <message>
        <source>La página se ha guardado sin estos enlaces, que no están en la carpeta de la imagen o no existen:
%1</source>
        <translation>The page was saved without these links, which are not in the picture&apos;s folder or do not exist:
%1</translation>
    </message>
    <message>
        <source>Abre primero la imagen de la lección cuyos resultados quieres importar.</source>
        <translation>Open the picture of the lesson whose results you want to import first.</translation>
    </message>
    <message>
        <source>Resultados (*.json)|*.json|</source>
        <translation>Results (*.json)|*.json|</translation>
    </message>
    <message>
        <source>Importar Resultados</source>
        <translation>Import Results</translation>
    </message>
    <message>
        <source>uso: brisoll --exportar-pagina-web IMAGEN PAGINA.html</source>
        <translation>usage: brisoll --exportar-pagina-web PICTURE PAGE.html</translation>
    </message>
    <message>
        <source>enlace fuera de la página: %1</source>
        <translation>link left out of the page: %1</translation>
    </message>
    <message>
        <source>uso: brisoll --importar-resultados IMAGEN RESULTADOS.json...</source>
        <translation>usage: brisoll --importar-resultados PICTURE RESULTS.json...</translation>
    </message>
    <message>
        <source>No se encuentra la imagen %1.</source>
        <translation>The picture %1 cannot be found.</translation>
    </message>
    <message>
        <source>Imprimir Ficha</source>
        <translation>Print Worksheet</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF una ficha de la imagen para rellenar, con sus soluciones (Ctrl+P).</source>
        <translation>Prints a worksheet of the picture to fill in, with its answers, or saves it as a PDF (Ctrl+P).</translation>
    </message>
    <message>
        <source>Guarda la imagen, sus puntos, sus textos y sus enlaces en un solo archivo .zip.</source>
        <translation>Saves the picture, its points, texts and links in a single .zip file.</translation>
    </message>
    <message>
        <source>Guarda la lección en una sola página web que los alumnos abren en cualquier navegador, sin el programa y sin conexión.</source>
        <translation>Saves the lesson as a single web page that pupils open in any browser, without the program and offline.</translation>
    </message>
    <message>
        <source>Lee los resultados que los alumnos guardaron desde la página web de esta imagen.</source>
        <translation>Reads the results pupils saved from this picture&apos;s web page.</translation>
    </message>
    <message>
        <source>Abre primero una imagen con puntos.</source>
        <translation>Open a picture with points first.</translation>
    </message>
    <message>
        <source>Esta imagen no tiene puntos que preguntar.</source>
        <translation>This picture has no points to ask.</translation>
    </message>
    <message>
        <source>No se ha podido leer la imagen: %1</source>
        <translation>The picture could not be read: %1</translation>
    </message>
    <message>
        <source>Ficha de %1</source>
        <translation>Worksheet of %1</translation>
    </message>
    <message>
        <source>:/assets/bienvenida.gif</source>
        <extracomment>The welcome picture; English has its own drawing, bienvenida_en.gif.</extracomment>
        <translation>:/assets/bienvenida_en.gif</translation>
    </message>
    <message>
        <source>El archivo de puntos no puede guardar estas letras de «%1»: %2.</source>
        <translation>The points file cannot hold these letters of “%1”: %2.</translation>
    </message>
    <message>
        <source>Escriba el nombre con otras letras.</source>
        <translation>Write the name with other letters.</translation>
    </message>
    <message>
        <source>La escritura más parecida que sí puede guardar es «%1».</source>
        <translation>The nearest spelling it can hold is “%1”.</translation>
    </message>
    <message>
        <source>Usar «%1»</source>
        <translation>Use “%1”</translation>
    </message>
    <message>
        <source>Volver a escribirlo</source>
        <translation>Write it again</translation>
    </message>
    <message>
        <source>El archivo de puntos no puede guardar estos nombres recuperados tal como están: %1.<byte value="xd"/>Cámbielos (Mayús+F2 en la lista) antes de grabar; hasta entonces se conserva la copia de recuperación.</source>
        <translation>The points file cannot hold these recovered names as they are: %1.<byte value="xd"/>Change them (Shift+F2 in the list) before saving; until then the recovery copy is kept.</translation>
    </message>
    <message>
        <source>No se han grabado los puntos: el archivo de puntos no puede guardar estos nombres tal como están: %1.<byte value="xd"/>Cámbielos (Mayús+F2 en la lista) y vuelva a grabar.</source>
        <translation>The points have not been saved: the points file cannot hold these names as they are: %1.<byte value="xd"/>Change them (Shift+F2 in the list) and save again.</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>0 % de fallos</source>
        <translation>0 % missed</translation>
    </message>
    <message>
        <source>50 %</source>
        <translation>50 %</translation>
    </message>
    <message>
        <source>100 % de fallos</source>
        <translation>100 % missed</translation>
    </message>
    <message>
        <source>no preguntado</source>
        <translation>not asked</translation>
    </message>
    <message>
        <source>Fallos de la clase</source>
        <translation>The class&apos;s misses</translation>
    </message>
    <message>
        <source>Ver en la imagen</source>
        <translation>See on the picture</translation>
    </message>
    <message>
        <source>Fallos de la clase en %1</source>
        <translation>The class&apos;s misses on %1</translation>
    </message>
    <message>
        <source>%1: no preguntado</source>
        <translation>%1: not asked</translation>
    </message>
    <message>
        <source>%1: %2 % de fallos</source>
        <translation>%1: %2 % missed</translation>
    </message>
    <message>
        <source>Fallos de la clase en la imagen</source>
        <translation>The class&apos;s misses on the picture</translation>
    </message>
    <message>
        <source>uso: brisoll --exportar-clase IMAGEN CLASE.csv</source>
        <translation>usage: brisoll --exportar-clase PICTURE CLASS.csv</translation>
    </message>
    <message>
        <source>No se ha podido guardar «%1»: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>%1 alumnos, %2 puntos.</source>
        <translation>%1 pupils, %2 points.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Lo que ha sido de cada archivo. Se puede seleccionar y copiar.</source>
        <translation>What became of each file. It can be selected and copied.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copia el informe entero para pegarlo en otro programa.</source>
        <translation>Copies the whole report to paste it into another program.</translation>
    </message>
    <message>
        <source>No se ha podido guardar ningún resultado en el historial.</source>
        <translation>No result could be saved in the history.</translation>
    </message>
    <message>
        <source>Resultados nuevos: %1. Ya importados antes: %2. Archivos no importados: %3.</source>
        <translation>New results: %1. Imported before: %2. Files not imported: %3.</translation>
    </message>
    <message>
        <source>Todos los archivos se han leído bien.</source>
        <translation>Every file was read.</translation>
    </message>
    <message>
        <source>Cada casilla cuenta:</source>
        <translation>Each cell counts:</translation>
    </message>
    <message>
        <source>Primer intento</source>
        <translation>First attempt</translation>
    </message>
    <message>
        <source>Lo que cada alumno respondió la primera vez: lo que sabía.</source>
        <translation>What each pupil answered the first time: what they knew.</translation>
    </message>
    <message>
        <source>Último intento</source>
        <translation>Last attempt</translation>
    </message>
    <message>
        <source>Lo que cada alumno respondió la última vez: lo que ha aprendido.</source>
        <translation>What each pupil answered the last time: what they have learnt.</translation>
    </message>
    <message>
        <source>Todos los intentos</source>
        <translation>All attempts</translation>
    </message>
    <message>
        <source>Cuántas veces acertó y falló cada alumno cada punto.</source>
        <translation>How many times each pupil got each point right and wrong.</translation>
    </message>
    <message>
        <source>Alumnos y puntos: los puntos más fallados a la izquierda</source>
        <translation>Pupils and points: the most missed points on the left</translation>
    </message>
    <message>
        <source>Una fila por alumno, de menor a mayor porcentaje; una columna por punto. ✓ acierto, ✗ fallo, – no preguntado. Las flechas mueven de casilla en casilla.</source>
        <translation>A row per pupil, lowest percentage first; a column per point. ✓ right, ✗ missed, – not asked. The arrow keys move from cell to cell.</translation>
    </message>
    <message>
        <source>Elige un punto para ver quién lo falla</source>
        <translation>Choose a point to see who misses it</translation>
    </message>
    <message>
        <source>Los alumnos que fallan el punto elegido y lo que pulsaron.</source>
        <translation>The pupils who miss the chosen point and what they clicked.</translation>
    </message>
    <message>
        <source>La imagen con cada punto del color de lo que la clase lo falla.</source>
        <translation>The picture with each point coloured by how often the class misses it.</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Guarda la tabla para una hoja de cálculo o para importar las notas en una plataforma.</source>
        <translation>Saves the grid for a spreadsheet or for a learning platform&apos;s grade import.</translation>
    </message>
    <message>
        <source>Imprime o guarda en PDF la tabla de la clase.</source>
        <translation>Prints the class&apos;s grid or saves it as a PDF.</translation>
    </message>
    <message>
        <source>Quién falla «%1»:</source>
        <translation>Who misses “%1”:</translation>
    </message>
    <message>
        <source>Nadie ha respondido este punto.</source>
        <translation>Nobody has answered this point.</translation>
    </message>
    <message>
        <source>Nadie lo ha fallado.</source>
        <translation>Nobody has missed it.</translation>
    </message>
    <message>
        <source>Ninguno de los archivos elegidos es un archivo de resultados (.json).</source>
        <translation>None of the chosen files is a results file (.json).</translation>
    </message>
    <message>
        <source>Hojas de cálculo (*.csv)|*.csv|</source>
        <translation>Spreadsheets (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>Clase de %1.csv</source>
        <translation>Class of %1.csv</translation>
    </message>
    <message>
        <source>Cada casilla cuenta: %1</source>
        <translation>Each cell counts: %1</translation>
    </message>
    <message>
        <source>Clase</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Los resultados de la clase en esta imagen: quién falla qué.</source>
        <translation>The class&apos;s results on this picture: who misses what.</translation>
    </message>
    <message>
        <source>Abre primero la imagen de la lección cuya clase quieres ver.</source>
        <translation>First open the picture of the lesson whose class you want to see.</translation>
    </message>
    <message>
        <source>Abre una lección guardada en un archivo .zip, o una pregunta de Moodle (.xml).</source>
        <translation>Opens a lesson saved in a .zip file, or a Moodle question (.xml).</translation>
    </message>
    <message>
        <source>Exportar SCORM</source>
        <translation>Export SCORM</translation>
    </message>
    <message>
        <source>Guarda la página web de la lección como un paquete SCORM 1.2, que la plataforma del colegio abre y cuya nota apunta.</source>
        <translation>Saves the lesson&apos;s web page as a SCORM 1.2 package, which the school&apos;s platform opens and whose score it records.</translation>
    </message>
    <message>
        <source>Exportar para Moodle</source>
        <translation>Export for Moodle</translation>
    </message>
    <message>
        <source>Guarda la imagen y sus puntos como una pregunta de Moodle de arrastrar marcadores (XML).</source>
        <translation>Saves the picture and its points as a Moodle drag-and-drop markers question (XML).</translation>
    </message>
    <message>
        <source>uso: brisoll --exportar-scorm IMAGEN PAQUETE.zip [APROBADO]</source>
        <translation>usage: brisoll --exportar-scorm PICTURE PACKAGE.zip [PASS]</translation>
    </message>
    <message>
        <source>APROBADO es el porcentaje que aprueba, un número entero de 0 a 100, no «%1».</source>
        <translation>PASS is the percentage that passes, a whole number from 0 to 100, not “%1”.</translation>
    </message>
    <message>
        <source>uso: brisoll --exportar-moodle IMAGEN PREGUNTA.xml</source>
        <translation>usage: brisoll --exportar-moodle PICTURE QUESTION.xml</translation>
    </message>
    <message>
        <source>uso: brisoll --importar-moodle PREGUNTA.xml CARPETA</source>
        <translation>usage: brisoll --importar-moodle QUESTION.xml FOLDER</translation>
    </message>
    <message>
        <source>%1 no es una carpeta.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>imagen importada: %1</source>
        <translation>picture imported: %1</translation>
    </message>
    <message>
        <source>Se exporta con los puntos grabados y hay cambios sin salvar. ¿Grabar los puntos y seguir?</source>
        <translation>The export is made from the saved points and there are unsaved changes. Save the points and go on?</translation>
    </message>
    <message>
        <source>Paquetes SCORM (*.zip)|*.zip|</source>
        <translation>SCORM packages (*.zip)|*.zip|</translation>
    </message>
    <message>
        <source>Paquete SCORM grabado en «%1»</source>
        <translation>SCORM package saved as “%1”</translation>
    </message>
    <message>
        <source>El paquete se ha guardado sin estos enlaces, que no están en la carpeta de la imagen o no existen:
%1</source>
        <translation>The package was saved without these links, which are not in the picture&apos;s folder or do not exist:
%1</translation>
    </message>
    <message>
        <source>Preguntas de Moodle (*.xml)|*.xml|</source>
        <translation>Moodle questions (*.xml)|*.xml|</translation>
    </message>
    <message>
        <source>Pregunta de Moodle grabada en «%1»</source>
        <translation>Moodle question saved as “%1”</translation>
    </message>
    <message>
        <source>Lecciones y preguntas de Moodle (*.zip;*.xml)|*.zip;*.xml|</source>
        <translation>Lessons and Moodle questions (*.zip;*.xml)|*.zip;*.xml|</translation>
    </message>
    <message>
        <source>Repaso</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Un test de lo que toca repasar hoy en esta imagen, lo más atrasado primero, y luego algo nuevo.</source>
        <translation>A test of what is due today on this picture, the most overdue first, then something new.</translation>
    </message>
    <message>
        <source>No lo sé</source>
        <translation>I don&apos;t know</translation>
    </message>
    <message>
        <source>Muestra el punto y cuenta la pregunta como fallada (tecla ?).</source>
        <translation>Shows the point and counts the question as missed (key ?).</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>La siguiente pregunta, como Intro en la respuesta.</source>
        <translation>The next question, as Enter in the answer does.</translation>
    </message>
    <message>
        <source>Seguir solo a los 2 s</source>
        <translation>Go on after 2 s</translation>
    </message>
    <message>
        <source>Tras un fallo, la siguiente pregunta llega sola a los 2 segundos, sin Intro ni clic.</source>
        <translation>After a miss, the next question comes by itself after 2 seconds, with no Enter or click.</translation>
    </message>
    <message>
        <source>No lo sabías. Era %1</source>
        <translation>You didn&apos;t know. It was %1</translation>
    </message>
    <message>
        <source>Pulsa Intro o «Siguiente» para la siguiente pregunta.</source>
        <translation>Press Enter or “Next” for the next question.</translation>
    </message>
    <message>
        <source>Dibujar Zona</source>
        <translation>Draw Area</translation>
    </message>
    <message>
        <source>Dibuja la zona del punto elegido pulsando sus esquinas en la imagen: Intro o doble clic la cierra, Esc la deja, el botón derecho quita la última esquina. Con Mayús se añade como otra parte.</source>
        <translation>Draws the chosen point&apos;s area by clicking its corners on the picture: Enter or a double click closes it, Esc gives it up, the right button removes the last corner. With Shift it is added as another part.</translation>
    </message>
    <message>
        <source>Varita</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Toma como zona del punto elegido la región de un color que se pulse en la imagen. Con Mayús se añade como otra parte.</source>
        <translation>Takes the region of one colour clicked on the picture as the chosen point&apos;s area. With Shift it is added as another part.</translation>
    </message>
    <message>
        <source>Quitar Zona</source>
        <translation>Remove Area</translation>
    </message>
    <message>
        <source>Quita la zona del punto elegido.</source>
        <translation>Removes the chosen point&apos;s area.</translation>
    </message>
    <message>
        <source>Pulse las esquinas de la zona; Intro o doble clic para cerrarla, Esc para dejarla</source>
        <translation>Click the area&apos;s corners; Enter or a double click to close it, Esc to give it up</translation>
    </message>
    <message>
        <source>Pulse dentro de la región de la zona; Esc para dejarlo</source>
        <translation>Click inside the area&apos;s region; Esc to give it up</translation>
    </message>
    <message>
        <source>Estaba al este</source>
        <translation>It was to the east</translation>
    </message>
    <message>
        <source>Estaba al noreste</source>
        <translation>It was to the northeast</translation>
    </message>
    <message>
        <source>Estaba al norte</source>
        <translation>It was to the north</translation>
    </message>
    <message>
        <source>Estaba al noroeste</source>
        <translation>It was to the northwest</translation>
    </message>
    <message>
        <source>Estaba al oeste</source>
        <translation>It was to the west</translation>
    </message>
    <message>
        <source>Estaba al suroeste</source>
        <translation>It was to the southwest</translation>
    </message>
    <message>
        <source>Estaba al sur</source>
        <translation>It was to the south</translation>
    </message>
    <message>
        <source>Estaba al sureste</source>
        <translation>It was to the southeast</translation>
    </message>
</context>
<context>
    <name>comun</name>
    <message>
        <source>Test  Finalizado</source>
        <translation>Test  Finished</translation>
    </message>
    <message>
        <source>no tiene la forma &quot;nombre&quot;,figura,coordenadas</source>
        <translation>it is not of the form &quot;name&quot;,shape,coordinates</translation>
    </message>
    <message>
        <source>no hay ningún punto «%1» en la imagen</source>
        <translation>the picture has no point “%1”</translation>
    </message>
    <message>
        <source>Se han dejado fuera líneas de %1 que no se entienden; la primera es la %2: %3.</source>
        <translation>Lines of %1 that could not be understood were left out; the first is line %2: %3.</translation>
    </message>
    <message>
        <source>«%1» no tiene la forma «x,y;r» o «x,y;ancho,alto»</source>
        <translation>“%1” is not of the form “x,y;r” or “x,y;width,height”</translation>
    </message>
    <message>
        <source>«%1» no son dos números enteros sin signo</source>
        <translation>“%1” is not two unsigned whole numbers</translation>
    </message>
    <message>
        <source>«%1» no es un radio entero sin signo</source>
        <translation>“%1” is not an unsigned whole radius</translation>
    </message>
    <message>
        <source>el polígono repite seguida la esquina %1</source>
        <translation>the polygon repeats the corner %1 in a row</translation>
    </message>
    <message>
        <source>un polígono necesita al menos tres esquinas</source>
        <translation>a polygon needs at least three corners</translation>
    </message>
    <message>
        <source>la forma «%1» no es circle, rectangle ni polygon</source>
        <translation>the shape “%1” is not circle, rectangle or polygon</translation>
    </message>
    <message>
        <source>No se han podido leer las zonas de %1: %2</source>
        <translation>The areas of %1 could not be read: %2</translation>
    </message>
    <message>
        <source>no es un archivo de zonas</source>
        <translation>it is not an areas file</translation>
    </message>
</context>
<context>
    <name>hojas</name>
    <message numerus="yes">
        <source>%n término</source>
        <translation>
            <numerusform>%n term</numerusform>
            <numerusform>%n terms</numerusform>
        </translation>
    </message>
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
    <message>
        <source>%1 es demasiado grande para una lección.</source>
        <translation>%1 is too large for a lesson.</translation>
    </message>
    <message>
        <source>%1 no es un archivo corriente.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>El archivo está en UTF-32, que no se lee. Grábalo como UTF-8 o UTF-16 (en un editor de textos, «Guardar como» y la codificación) y ábrelo de nuevo.</source>
        <translation>The file is in UTF-32, which cannot be read. Save it as UTF-8 or UTF-16 (in a text editor, “Save as” and the encoding) and open it again.</translation>
    </message>
    <message>
        <source>El archivo tiene bytes nulos: no es texto, o está en una codificación que no se lee.</source>
        <translation>The file has NUL bytes: it is not text, or it is in an encoding that cannot be read.</translation>
    </message>
    <message>
        <source>El archivo es KVTML %1; solo se leen archivos KVTML 1 y 2.</source>
        <translation>The file is KVTML %1; only KVTML 1 and 2 files can be read.</translation>
    </message>
    <message>
        <source>(sin nombre)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1: la zona %2 no lleva a ningún marcador.</source>
        <translation>%1: drop zone %2 leads to no marker.</translation>
    </message>
    <message>
        <source>%1: la zona %2 no se ha leído: %3.</source>
        <translation>%1: drop zone %2 could not be read: %3.</translation>
    </message>
    <message>
        <source>pregunta</source>
        <translation>question</translation>
    </message>
    <message>
        <source>Marcador %1</source>
        <translation>Marker %1</translation>
    </message>
    <message>
        <source>No se ha podido guardar %1: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>no es un archivo de preguntas de Moodle (XML)</source>
        <translation>it is not a Moodle questions file (XML)</translation>
    </message>
    <message>
        <source>Preguntas de otros tipos pasadas por alto: %1.</source>
        <translation>Questions of other types passed over: %1.</translation>
    </message>
    <message>
        <source>el XML está dañado en la línea %1: %2</source>
        <translation>the XML is damaged at line %1: %2</translation>
    </message>
    <message>
        <source>no tiene ninguna pregunta de arrastrar y soltar marcadores</source>
        <translation>it has no drag-and-drop markers question</translation>
    </message>
    <message>
        <source>%1 es una carpeta, no una imagen.</source>
        <translation>%1 is a folder, not a picture.</translation>
    </message>
    <message>
        <source>La imagen %1 es demasiado grande.</source>
        <translation>The picture %1 is too large.</translation>
    </message>
    <message>
        <source>No se encuentra la imagen %1.</source>
        <translation>The picture %1 cannot be found.</translation>
    </message>
    <message>
        <source>%1 no es una imagen JPEG ni GIF.</source>
        <translation>%1 is neither a JPEG nor a GIF picture.</translation>
    </message>
    <message>
        <source>La imagen %1 está dañada.</source>
        <translation>The picture %1 is damaged.</translation>
    </message>
    <message>
        <source>Arrastra cada nombre a su lugar en la imagen.</source>
        <translation>Drag each name to its place on the picture.</translation>
    </message>
    <message>
        <source>No se ha podido reducir la imagen %1.</source>
        <translation>The picture %1 could not be scaled down.</translation>
    </message>
    <message>
        <source>«%1» está fuera de la imagen y no va en la pregunta.</source>
        <translation>“%1” is outside the picture and is left out of the question.</translation>
    </message>
    <message>
        <source>La imagen %1 no tiene puntos que preguntar.</source>
        <translation>The picture %1 has no points to ask.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande.</source>
        <translation>%1 is too large.</translation>
    </message>
    <message>
        <source>No se ha podido importar %1: %2.</source>
        <translation>%1 could not be imported: %2.</translation>
    </message>
    <message>
        <source>%1: su imagen falta o está dañada; no se ha importado.</source>
        <translation>%1: its picture is missing or damaged; it was not imported.</translation>
    </message>
    <message>
        <source>%1: la zona de «%2» cae fuera de la imagen.</source>
        <translation>%1: the drop zone of “%2” falls outside the picture.</translation>
    </message>
    <message>
        <source>%1: solo caben %2 puntos; el resto se ha dejado fuera.</source>
        <translation>%1: only %2 points fit; the rest were left out.</translation>
    </message>
    <message>
        <source>No se ha importado ninguna pregunta de %1.</source>
        <translation>No question of %1 was imported.</translation>
    </message>
    <message>
        <source>Falta una parte del programa, la que lee y escribe archivos .zip (libintercambio_zip.so).</source>
        <translation>A part of the program is missing: the one that reads and writes .zip files (libintercambio_zip.so).</translation>
    </message>
</context>
<context>
    <name>paginaweb</name>
    <message>
        <source>La fecha del resultado (%1) no cabe en el historial.</source>
        <translation>The date of the result (%1) does not fit in the history.</translation>
    </message>
    <message>
        <source>El historial no ha aceptado el resultado: %1</source>
        <translation>The history did not accept the result: %1</translation>
    </message>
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
        <source>El archivo de resultados está dañado o no coincide con su código de comprobación.</source>
        <translation>The results file is damaged or does not match its check code.</translation>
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
        <source>ejecución %1 de %2: %3</source>
        <translation>run %1 of %2: %3</translation>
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
    <message>
        <source>La imagen %1 es demasiado grande para una página.</source>
        <translation>The picture %1 is too large for a page.</translation>
    </message>
    <message>
        <source>%1 es una carpeta, no una imagen.</source>
        <translation>%1 is a folder, not a picture.</translation>
    </message>
    <message>
        <source>%1 no es un archivo corriente (es un dispositivo, una tubería o un conector), no una imagen.</source>
        <translation>%1 is not a regular file (it is a device, a pipe or a socket), not a picture.</translation>
    </message>
    <message>
        <source>Forma de preguntar</source>
        <translation>Way of asking</translation>
    </message>
    <message>
        <source>Con marcas</source>
        <translation>With marks</translation>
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
        <source>Se pulsa la marca del punto nombrado.</source>
        <translation>Click the mark of the point named.</translation>
    </message>
    <message>
        <source>Sin marcas: se pulsa en la imagen el lugar nombrado.</source>
        <translation>No marks: click the place named on the picture.</translation>
    </message>
    <message>
        <source>Se muestra un punto y se escribe su nombre.</source>
        <translation>A point is shown and you type its name.</translation>
    </message>
    <message>
        <source>Repaso</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Un test de lo que toca repasar hoy, lo más atrasado primero, y luego algo nuevo.</source>
        <translation>A test of what is due today, the most overdue first, then something new.</translation>
    </message>
    <message>
        <source>Para repasar hoy: %1</source>
        <translation>Due today: %1</translation>
    </message>
    <message>
        <source>Nombre del punto</source>
        <translation>Name of the point</translation>
    </message>
    <message>
        <source>Escribe el nombre del punto señalado y pulsa Intro.</source>
        <translation>Type the name of the point shown and press Enter.</translation>
    </message>
    <message>
        <source>¿Qué punto es este?</source>
        <translation>Which point is this?</translation>
    </message>
    <message>
        <source>Acierto</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Así se escribe</source>
        <translation>This is how it is spelt</translation>
    </message>
    <message>
        <source>Estaba al norte</source>
        <translation>It was to the north</translation>
    </message>
    <message>
        <source>Estaba al noreste</source>
        <translation>It was to the north-east</translation>
    </message>
    <message>
        <source>Estaba al este</source>
        <translation>It was to the east</translation>
    </message>
    <message>
        <source>Estaba al sureste</source>
        <translation>It was to the south-east</translation>
    </message>
    <message>
        <source>Estaba al sur</source>
        <translation>It was to the south</translation>
    </message>
    <message>
        <source>Estaba al suroeste</source>
        <translation>It was to the south-west</translation>
    </message>
    <message>
        <source>Estaba al oeste</source>
        <translation>It was to the west</translation>
    </message>
    <message>
        <source>Estaba al noroeste</source>
        <translation>It was to the north-west</translation>
    </message>
    <message>
        <source>%1. %2 aciertos de %3.</source>
        <translation>%1. %2 right out of %3.</translation>
    </message>
    <message>
        <source>Pregunta %1: %2</source>
        <translation>Question %1: %2</translation>
    </message>
    <message>
        <source>Fin del test. %1 aciertos de %2, %3 por ciento.</source>
        <translation>End of the test. %1 right out of %2, %3 percent.</translation>
    </message>
    <message>
        <source>%1: acierto (%2 s, a %3 px)</source>
        <translation>%1: right (%2 s, %3 px away)</translation>
    </message>
    <message>
        <source>%1: fallo, %2 (%3 s, a %4 px)</source>
        <translation>%1: wrong, %2 (%3 s, %4 px away)</translation>
    </message>
    <message>
        <source>resultados</source>
        <translation>results</translation>
    </message>
    <message>
        <source>Guardado como «%1».</source>
        <translation>Saved as “%1”.</translation>
    </message>
    <message>
        <source>Los navegadores suelen dejarlo en la carpeta Descargas.</source>
        <translation>Browsers usually put it in the Downloads folder.</translation>
    </message>
    <message>
        <source>Envíaselo a tu profesor.</source>
        <translation>Send it to your teacher.</translation>
    </message>
    <message>
        <source>al este</source>
        <translation>to the east</translation>
    </message>
    <message>
        <source>al noreste</source>
        <translation>to the north-east</translation>
    </message>
    <message>
        <source>al norte</source>
        <translation>to the north</translation>
    </message>
    <message>
        <source>al noroeste</source>
        <translation>to the north-west</translation>
    </message>
    <message>
        <source>al oeste</source>
        <translation>to the west</translation>
    </message>
    <message>
        <source>al suroeste</source>
        <translation>to the south-west</translation>
    </message>
    <message>
        <source>al sur</source>
        <translation>to the south</translation>
    </message>
    <message>
        <source>al sureste</source>
        <translation>to the south-east</translation>
    </message>
    <message>
        <source>no preguntado</source>
        <translation>not asked</translation>
    </message>
    <message>
        <source>%1 aciertos, %2 fallos</source>
        <translation>%1 right, %2 missed</translation>
    </message>
    <message>
        <source>fallo</source>
        <translation>missed</translation>
    </message>
    <message>
        <source>acierto</source>
        <translation>right</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no escribió nada</source>
        <translation>typed nothing</translation>
    </message>
    <message>
        <source>escribió «%1»</source>
        <translation>typed “%1”</translation>
    </message>
    <message>
        <source>no pulsó</source>
        <translation>clicked nothing</translation>
    </message>
    <message>
        <source>pulsó %1</source>
        <translation>clicked %1</translation>
    </message>
    <message>
        <source>pulsó a %1 píxeles</source>
        <translation>clicked %1 pixels away</translation>
    </message>
    <message>
        <source>pulsó junto a %1, a %2 píxeles</source>
        <translation>clicked near %1, %2 pixels away</translation>
    </message>
    <message>
        <source>pulsó junto a %1, a %2 píxeles %3</source>
        <translation>clicked near %1, %2 pixels away %3</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Porcentaje</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>La plataforma no ha guardado %1 (error %2: %3). El test sigue.</source>
        <translation>The platform did not save %1 (error %2: %3). The test goes on.</translation>
    </message>
    <message>
        <source>el comienzo</source>
        <translation>the start</translation>
    </message>
    <message>
        <source>los resultados</source>
        <translation>the results</translation>
    </message>
    <message>
        <source>No lo sé</source>
        <translation>I don&apos;t know</translation>
    </message>
    <message>
        <source>Muestra el punto y cuenta la pregunta como fallada (tecla ?).</source>
        <translation>Shows the point and counts the question as missed (key ?).</translation>
    </message>
    <message>
        <source>No lo sabías. Era %1</source>
        <translation>You didn&apos;t know. It was %1</translation>
    </message>
    <message>
        <source>%1: no lo sabía (%2 s)</source>
        <translation>%1: didn&apos;t know (%2 s)</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>La carpeta de las copias de recuperación es un enlace simbólico y no se sigue:
%1
En esta sesión no se guardan copias de recuperación.</source>
        <translation>The folder of the recovery copies is a symbolic link and is not followed:
%1
No recovery copies are kept in this session.</translation>
    </message>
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
<context>
    <name>zuvovidodara</name>
    <message>
        <source>Imprimir...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>El glosario en papel o en PDF: una lista o un examen (Ctrl+P).</source>
        <translation>The glossary on paper or as a PDF: a list or an exam (Ctrl+P).</translation>
    </message>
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
        <source>Una entrada tenía un texto demasiado largo: se ha recortado.</source>
        <translation>An entry had a text that was too long: it was shortened.</translation>
    </message>
    <message>
        <source>%1 entradas tenían un texto demasiado largo: se ha recortado.</source>
        <translation>%1 entries had texts that were too long: they were shortened.</translation>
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
    <message numerus="yes">
        <source>Fin del test. %n acierto de %1, %2 por ciento.</source>
        <translation>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fin del test. %n aciertos de %1, %2 por ciento.</source>
        <translation>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
            <numerusform>End of the test. %n right out of %1, %2 percent.</numerusform>
        </translation>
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
    <message>
        <source>Un archivo .DEF no admite estas letras del glosario: %1

¿Grabarlo como vocabulario KVTML («%2»), que las guarda todas? Como .DEF, se cambiarían por las más parecidas: %3</source>
        <translation>A .DEF file cannot hold these letters of the glossary: %1

Save it as a KVTML vocabulary (“%2”), which keeps them all? As .DEF, they would become the nearest letters: %3</translation>
    </message>
    <message>
        <source>Grabar como .DEF</source>
        <translation>Save as .DEF</translation>
    </message>
    <message>
        <source>Grabar como KVTML</source>
        <translation>Save as KVTML</translation>
    </message>
    <message>
        <source>Grabar como .DEF con letras parecidas</source>
        <translation>Save as .DEF with the nearest letters</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Reemplazarlo?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Repaso</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Un test de lo que toca repasar hoy en este glosario, lo más atrasado primero, y luego algo nuevo.</source>
        <translation>A test of what is due today in this glossary, the most overdue first, then something new.</translation>
    </message>
    <message>
        <source>No lo sé</source>
        <translation>I don&apos;t know</translation>
    </message>
    <message>
        <source>Muestra el término y cuenta la pregunta como fallada (tecla ?, con la respuesta vacía).</source>
        <translation>Shows the term and counts the question as missed (key ?, with the answer empty).</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>La siguiente pregunta, como Intro en la respuesta.</source>
        <translation>The next question, as Enter in the answer does.</translation>
    </message>
    <message>
        <source>Seguir solo a los 2 s</source>
        <translation>Go on after 2 s</translation>
    </message>
    <message>
        <source>Tras un fallo, la siguiente pregunta llega sola a los 2 segundos, sin Intro ni clic.</source>
        <translation>After a miss, the next question comes by itself after 2 seconds, with no Enter or click.</translation>
    </message>
    <message>
        <source>No lo sabías. Era %1.</source>
        <translation>You didn&apos;t know. It was %1.</translation>
    </message>
    <message>
        <source>Pulsa Intro o «Siguiente» para la siguiente pregunta.</source>
        <translation>Press Enter or “Next” for the next question.</translation>
    </message>
    <message>
        <source>Términos del glosario</source>
        <translation>Glossary terms</translation>
    </message>
</context>
</TS>
