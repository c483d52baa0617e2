<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About the Author</source>
        <translation>Acerca del autor</translation>
    </message>
    <message>
        <source>Author:  The Velmora developers</source>
        <translation>Autor:  el equipo de Velmora</translation>
    </message>
    <message>
        <source>Welcome to this program!  If you find it useful please consider a donation.</source>
        <translation>¡Bienvenido a este programa!  Si le resulta útil, considere hacer una donación.</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>In the subject line put:</source>
        <translation>En el asunto escriba:</translation>
    </message>
    <message>
        <source>Donation</source>
        <translation>Donación</translation>
    </message>
    <message>
        <source>Subject line</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>From that email I will respond with an address.</source>
        <translation>A ese correo responderé con una dirección.</translation>
    </message>
    <message>
        <source>Thanks in advance for any support offered!</source>
        <translation>¡Gracias de antemano por cualquier apoyo!</translation>
    </message>
</context>
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Combinar pruebas</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( se guarda en la carpeta &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caracteres no permitidos:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nombre de la nueva prueba</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Total preguntas:</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Total de preguntas</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Pruebas que combinar</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Archivos de pruebas (*.csv)</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Another?</source>
        <extracomment>The button that starts another combination once one is written.</extracomment>
        <translation>¿Otra?</translation>
    </message>
    <message>
        <source>it is no longer a test file</source>
        <translation>ya no es un archivo de prueba</translation>
    </message>
    <message>
        <source>The test %1 cannot be combined: %2.

Nothing was written. Remove it from the list and press Load again.</source>
        <translation>La prueba %1 no se puede combinar: %2.

No se escribió nada. Quítela de la lista y pulse Cargar de nuevo.</translation>
    </message>
    <message>
        <source>The combined test %1 could not be written: %2.

Your list of tests is kept; press Load again once the file can be written.</source>
        <translation>No se pudo escribir la prueba combinada %1: %2.

Su lista de pruebas se conserva; pulse Cargar de nuevo cuando se pueda escribir el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written into %1.</source>
        <translation>
            <numerusform>%n pregunta escrita en %1.</numerusform>
            <numerusform>%n preguntas escritas en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combined from %n test(s).</source>
        <translation>
            <numerusform>Combinado a partir de %n prueba.</numerusform>
            <numerusform>Combinado a partir de %n pruebas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 to close, %2 to combine again.</source>
        <translation>Pulse %1 para cerrar, %2 para combinar de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 added: %n test(s) in the list</source>
        <translation>
            <numerusform>%1 añadido: %n prueba en la lista</numerusform>
            <numerusform>%1 añadido: %n pruebas en la lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Guardar resultados como</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Resultados (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, nivel %2</translation>
    </message>
    <message>
        <source>%1, open folder</source>
        <translation>%1, carpeta abierta</translation>
    </message>
</context>
<context>
    <name>ImportReasons</name>
    <message>
        <source>%1; the question of line %2 is left out</source>
        <comment>%1 is why, said of another line</comment>
        <translation>%1; la pregunta de la línea %2 se deja fuera</translation>
    </message>
    <message>
        <source>the question has fewer than two choices (&quot;A. ...&quot;)</source>
        <translation>la pregunta tiene menos de dos opciones (&quot;A. ...&quot;)</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice letter</source>
        <translation>la línea ANSWER no indica ninguna letra de opción</translation>
    </message>
    <message>
        <source>several right answers (%1)</source>
        <comment>%1: the letters the ANSWER line names</comment>
        <translation>varias respuestas correctas (%1)</translation>
    </message>
    <message>
        <source>the ANSWER %1 is none of the choices</source>
        <translation>ANSWER %1 no corresponde a ninguna de las opciones</translation>
    </message>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>una línea ANSWER sin pregunta</translation>
    </message>
    <message>
        <source>the choice %1 is given twice</source>
        <translation>la opción %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the question has no ANSWER line before the next question (line %1)</source>
        <translation>la pregunta no tiene línea ANSWER antes de la pregunta siguiente (línea %1)</translation>
    </message>
    <message>
        <source>the line is neither a choice (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>la línea no es ni una opción (&quot;A. ...&quot;) ni la línea ANSWER</translation>
    </message>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>la pregunta no tiene línea ANSWER</translation>
    </message>
    <message>
        <source>an essay question (no answers)</source>
        <translation>una pregunta de ensayo (sin respuestas)</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>una pregunta de verdadero/falso</translation>
    </message>
    <message>
        <source>the answers do not start with &quot;=&quot; or &quot;~&quot;</source>
        <translation>las respuestas no empiezan por &quot;=&quot; ni por &quot;~&quot;</translation>
    </message>
    <message>
        <source>a matching question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>varias respuestas correctas</translation>
    </message>
    <message>
        <source>a short answer with several accepted answers</source>
        <translation>una respuesta corta con varias respuestas aceptadas</translation>
    </message>
    <message>
        <source>several right answers, each of partial credit</source>
        <translation>varias respuestas correctas, cada una con puntuación parcial</translation>
    </message>
    <message>
        <source>no answer of full credit, only one of partial credit</source>
        <translation>ninguna respuesta con puntuación completa, solo una con puntuación parcial</translation>
    </message>
    <message>
        <source>no right answer (&quot;=&quot;)</source>
        <translation>ninguna respuesta correcta (&quot;=&quot;)</translation>
    </message>
    <message>
        <source>the title&apos;s &quot;::&quot; is not closed</source>
        <translation>el &quot;::&quot; del título no se cierra</translation>
    </message>
    <message>
        <source>no answers in braces: a description, not a question</source>
        <translation>ninguna respuesta entre llaves: una descripción, no una pregunta</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the answers is not closed</source>
        <translation>la &quot;{&quot; de las respuestas no se cierra</translation>
    </message>
    <message>
        <source>a &quot;{&quot; inside the answers (written \{ as text)</source>
        <translation>una &quot;{&quot; dentro de las respuestas (como texto se escribe \{)</translation>
    </message>
    <message>
        <source>the question of line %1 follows it without a blank line between them; GIFT parts questions by blank lines</source>
        <translation>la pregunta de la línea %1 la sigue sin una línea en blanco entre ambas; GIFT separa las preguntas con líneas en blanco</translation>
    </message>
    <message>
        <source>several answer blocks: an embedded-answers question</source>
        <translation>varios bloques de respuestas: una pregunta de respuestas incrustadas</translation>
    </message>
    <message>
        <source>held in the file</source>
        <comment>a picture without a name, in: the picture %1 is not shown</comment>
        <translation>contenida en el archivo</translation>
    </message>
    <message>
        <source>its HTML nests elements more than %1 deep; it is not read</source>
        <translation>su HTML anida elementos a más de %1 niveles; no se lee</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una pregunta de ensayo</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>una descripción, no una pregunta</translation>
    </message>
    <message>
        <source>an embedded-answers (Cloze) question</source>
        <translation>una pregunta de respuestas incrustadas (Cloze)</translation>
    </message>
    <message>
        <source>a question of type &quot;%1&quot;</source>
        <translation>una pregunta de tipo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no answer of fraction 100</source>
        <translation>ninguna respuesta con fraction 100</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>la pregunta no tiene texto</translation>
    </message>
    <message>
        <source>the question has no right answer</source>
        <translation>la pregunta no tiene respuesta correcta</translation>
    </message>
    <message>
        <source>a text that is exactly &quot;EOT&quot; would end the test there</source>
        <translation>un texto que sea exactamente &quot;EOT&quot; terminaría la prueba ahí</translation>
    </message>
    <message>
        <source>the TeX %1 is kept as written; the program shows it as it stands, not as a formula</source>
        <translation>el TeX %1 se conserva tal como está escrito; el programa lo muestra tal cual, no como una fórmula</translation>
    </message>
    <message>
        <source>the question has %1 different wrong answers; the first %2 are kept: %3</source>
        <translation>la pregunta tiene %1 respuestas incorrectas distintas; se conservan las %2 primeras: %3</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; one answer of partial credit counted as wrong</source>
        <translation>la respuesta con puntuación completa se toma como la correcta; una respuesta con puntuación parcial se cuenta como incorrecta</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; %1 answers of partial credit counted as wrong</source>
        <translation>la respuesta con puntuación completa se toma como la correcta; %1 respuestas con puntuación parcial se cuentan como incorrectas</translation>
    </message>
    <message>
        <source>the picture %1 is not shown; the question may need it</source>
        <translation>la imagen %1 no se muestra; la pregunta puede necesitarla</translation>
    </message>
    <message>
        <source>the row holds %1 cells, not %2</source>
        <translation>la fila tiene %1 celdas, no %2</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Cargar archivo de prueba</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Archivos de pruebas (*.csv)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Velmora cannot start: %1.</source>
        <translation>Velmora no puede iniciarse: %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TestCreator</name>
    <message>
        <source>Test Creator for Velmora</source>
        <translation>Creador de pruebas para Velmora</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Nota - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mínimo 6 preguntas, máximo 300 preguntas (puede variar).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Las comillas dobles (&quot;) se cambiarán por simples (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( se guarda en la carpeta &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nombre de la prueba - caracteres no permitidos:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>Stationary Part of Question</source>
        <translation>Parte fija de la pregunta</translation>
    </message>
    <message>
        <source>Fluid Part of Question</source>
        <translation>Parte variable de la pregunta</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(La capital de : )</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Reutilizar</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Alabama)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Parte fija de la pregunta</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Parte variable de la pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Montgomery)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Stored numbers</source>
        <translation>Números guardados</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>Partes fijas guardadas</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Partes variables guardadas</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Respuestas guardadas</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Co&amp;mbinar pruebas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your questions are kept. Press DONE again once the problem is fixed.</source>
        <translation>No se pudo guardar la prueba como %1: %2.

Sus preguntas se conservan. Pulse LISTO de nuevo cuando el problema esté resuelto.</translation>
    </message>
    <message>
        <source>Question %1 stored: %2 %3, answer %4.</source>
        <translation>Pregunta %1 guardada: %2 %3, respuesta %4.</translation>
    </message>
    <message>
        <source>Question %1: %2.</source>
        <translation>Pregunta %1: %2.</translation>
    </message>
    <message>
        <source>type its fluid part</source>
        <translation>escriba su parte variable</translation>
    </message>
    <message>
        <source>type its stationary part</source>
        <translation>escriba su parte fija</translation>
    </message>
    <message numerus="yes">
        <source>The test &quot;%1&quot; with %n question(s) was saved as %2.</source>
        <translation>
            <numerusform>La prueba &quot;%1&quot; con %n pregunta se guardó como %2.</numerusform>
            <numerusform>La prueba &quot;%1&quot; con %n preguntas se guardó como %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name typed, &quot;%1&quot;, is saved without its spaces and the characters a file name cannot hold (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>El nombre escrito, &quot;%1&quot;, se guarda sin sus espacios ni los caracteres que un nombre de archivo no admite (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>no se pudo leer el archivo hasta el final</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>S E L E C T</source>
        <extracomment>The tall, narrow answer button: its letters are spaced so that each word wraps onto a line of its own and the caption reads down the button.</extracomment>
        <translation>E L E G I R</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>The answer button once a choice is picked: pressing it gives the answer.</extracomment>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The score shown beside the question: the percent and its sign.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The tall, narrow button that shows the next question.</extracomment>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>Test complete: %1 of %2 right, %3 %</source>
        <translation>Prueba terminada: %1 de %2 bien, %3 %</translation>
    </message>
    <message>
        <source>, your choice</source>
        <translation>, su elección</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <translation>, la respuesta correcta</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choice %1 text</source>
        <translation>Texto de la opción %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>Pregunta %1 de %2: %3</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>result</comment>
        <extracomment>What a screen reader says after a right answer.</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Incorrecto, la respuesta es %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1

Reason: %2.

Retry writes them again (for instance once the disk has room), Save As... writes them to a file you choose, Discard drops them.</source>
        <translation>No se pudieron guardar los resultados en
%1

Motivo: %2.

Reintentar los escribe de nuevo (por ejemplo, cuando el disco tenga espacio), Guardar como... los escribe en un archivo que usted elija, Descartar los desecha.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Answers correct</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Preguntas respondidas</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Título de la prueba</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Nota - mínimo 6 preguntas, máximo 300 preguntas (puede variar).</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Paso 1.  Escriba el nombre del alumno.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Paso 2.  Cargue la prueba.  (Archivo--&gt;Realizar prueba--&gt;Unidad, carpeta y prueba)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Paso 3.  Elija «En orden» o «Al azar».</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Agrandar el texto de la pregunta</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Reducir el texto de la pregunta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Larger question subject</source>
        <translation>Agrandar el tema de la pregunta</translation>
    </message>
    <message>
        <source>Smaller question subject</source>
        <translation>Reducir el tema de la pregunta</translation>
    </message>
    <message>
        <source>Question subject</source>
        <translation>Tema de la pregunta</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Smaller answer text</source>
        <translation>Reducir el texto de las respuestas</translation>
    </message>
    <message>
        <source>Larger answer text</source>
        <translation>Agrandar el texto de las respuestas</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Opción 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Opción 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Opción 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Opción 4</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Texto de la opción 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Texto de la opción 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Texto de la opción 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Texto de la opción 4</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Empezar o pregunta siguiente</translation>
    </message>
    <message>
        <source>Answer with the chosen choice</source>
        <translation>Responder con la opción elegida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>&amp;Realizar prueba</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Crear prueba</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Co&amp;mbinar pruebas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The tall, narrow button that starts the test.</extracomment>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, right.</source>
        <translation>%1. Su elección: %2, correcta.</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, wrong. The right answer: %3.</source>
        <translation>%1. Su elección: %2, incorrecta. La respuesta correcta: %3.</translation>
    </message>
    <message>
        <source>Dark &amp;Green Right Answer</source>
        <translation>Respuesta correcta en verde &amp;oscuro</translation>
    </message>
</context>
<context>
    <name>velmora::CheckFindings</name>
    <message>
        <source>ok</source>
        <extracomment>The checker&apos;s verdict on a test file: the program takes it.</extracomment>
        <translation>correcta</translation>
    </message>
    <message>
        <source>ok with warnings</source>
        <extracomment>The checker&apos;s verdict on a test file.</extracomment>
        <translation>correcta, con advertencias</translation>
    </message>
    <message>
        <source>cannot be taken as intended</source>
        <extracomment>The checker&apos;s verdict: the program takes the test, but reads its records out of step with its lines.</extracomment>
        <translation>no puede hacerse como se pretende</translation>
    </message>
    <message>
        <source>cannot be taken</source>
        <extracomment>The checker&apos;s verdict: the program does not take the test.</extracomment>
        <translation>no puede hacerse</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>nota</translation>
    </message>
    <message>
        <source>separated by semicolons</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>separado por punto y coma</translation>
    </message>
    <message>
        <source>separated by tabs</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>separado por tabuladores</translation>
    </message>
    <message>
        <source>test %1 without the number column</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>prueba %1 sin la columna de números</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>ninguna prueba</translation>
    </message>
    <message numerus="yes">
        <source>test %1, %2 question record(s), %3 used</source>
        <extracomment>%1 is the test&apos;s name in quotes, %2 the question records read, %3 those the program uses.</extracomment>
        <translation>
            <numerusform>prueba %1, registros de preguntas: %2, usados: %3</numerusform>
            <numerusform>prueba %1, registros de preguntas: %2, usados: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>no question</source>
        <translation>ninguna pregunta</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of question numbers, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last number to those before it, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between question numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>question %1</source>
        <extracomment>%1 is one question&apos;s number.</extracomment>
        <translation>la pregunta %1</translation>
    </message>
    <message>
        <source>questions %1</source>
        <extracomment>%1 lists question numbers, as in &quot;1 to 3, 7 and 9&quot;.</extracomment>
        <translation>las preguntas %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A checker&apos;s verdict (%1) and what it says of the file (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A finding&apos;s kind (%1: error, warning or note) and its sentence (%2).
----------
A file&apos;s name (%1) and the checker&apos;s verdict on it (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; records stay out of step with the lines up to line %1</source>
        <extracomment>Goes on a sentence on records out of step with the file&apos;s lines.</extracomment>
        <translation>; los registros siguen desfasados respecto de las líneas hasta la línea %1</translation>
    </message>
    <message>
        <source>; save the file as CSV separated by commas, or make a test of its columns with velmora-convert --from sheet</source>
        <extracomment>Goes on a sentence on a file separated by semicolons or tabs. Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>; guarde el archivo como CSV separado por comas, o haga una prueba con sus columnas mediante velmora-convert --from sheet</translation>
    </message>
    <message>
        <source>the file is empty: it is no test</source>
        <translation>el archivo está vacío: no es una prueba</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the file is no test</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>el primer campo es %1, no &quot;BOT&quot;: el archivo no es una prueba</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the program takes the file for no test, since letter case and spaces count</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>el primer campo es %1, no &quot;BOT&quot;: el programa no toma el archivo por una prueba, pues cuentan las mayúsculas y los espacios</translation>
    </message>
    <message>
        <source>field %1 of this record is longer than %2 characters: the program keeps only its first %2</source>
        <extracomment>%1 is a field&apos;s number (1 to 4), %2 the most characters the program keeps.</extracomment>
        <translation>el campo %1 de este registro tiene más de %2 caracteres: el programa solo conserva los primeros %2</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break, which the results file cannot hold: the program writes the texts of each question unquoted on one line of it</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>el campo %1 de este registro contiene un salto de línea, que el archivo de resultados no puede contener: el programa escribe los textos de cada pregunta sin comillas en una sola línea</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>el campo %1 de este registro contiene un salto de línea</translation>
    </message>
    <message>
        <source>the text %1 after the closing quote of field %2 is dropped (a double quote inside a quoted field is written as two)</source>
        <extracomment>%1 is the text dropped, in quotes; %2 a field&apos;s number (1 to 4).</extracomment>
        <translation>el texto %1 tras las comillas de cierre del campo %2 se descarta (unas comillas dentro de un campo entre comillas se escriben dobles)</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;EOT&quot;: this record is read as a question, not as the end of the questions</source>
        <extracomment>%1 is the field in quotes; &quot;EOT&quot;, the file&apos;s end record, is kept.</extracomment>
        <translation>el primer campo es %1, no &quot;EOT&quot;: este registro se lee como una pregunta, no como el fin de las preguntas</translation>
    </message>
    <message>
        <source>the first line is separated by semicolons, not commas: the program reads only commas as separators</source>
        <translation>la primera línea está separada por punto y coma, no por comas: el programa solo lee comas como separadores</translation>
    </message>
    <message>
        <source>the first line is separated by tabs, not commas: the program reads only commas as separators</source>
        <translation>la primera línea está separada por tabuladores, no por comas: el programa solo lee comas como separadores</translation>
    </message>
    <message>
        <source>field %1 of the header is &quot;EOT&quot;: the questions end at the header itself, so the test has no questions</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>el campo %1 de la cabecera es &quot;EOT&quot;: las preguntas terminan en la propia cabecera, así que la prueba no tiene preguntas</translation>
    </message>
    <message>
        <source>the questions end at the end record</source>
        <translation>las preguntas terminan en el registro final</translation>
    </message>
    <message>
        <source>field %1 of this record is &quot;EOT&quot;: the questions end here, and this record is no question</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>el campo %1 de este registro es &quot;EOT&quot;: las preguntas terminan aquí, y este registro no es una pregunta</translation>
    </message>
    <message>
        <source>the file ends inside this record, which is therefore no question</source>
        <translation>el archivo termina dentro de este registro, que por tanto no es una pregunta</translation>
    </message>
    <message>
        <source>the file ends here without an end record (&quot;EOT&quot;,,,); the questions end with it</source>
        <extracomment>(&quot;EOT&quot;,,,) is the end record as the file holds it, kept.</extracomment>
        <translation>el archivo termina aquí sin registro final (&quot;EOT&quot;,,,); las preguntas terminan con él</translation>
    </message>
    <message numerus="yes">
        <source>the text from here on (%1 line(s)) comes after the end of the questions and is never read</source>
        <extracomment>%1 is the number of lines.</extracomment>
        <translation>
            <numerusform>el texto desde aquí (%1 línea) viene tras el fin de las preguntas y nunca se lee</numerusform>
            <numerusform>el texto desde aquí (%1 líneas) viene tras el fin de las preguntas y nunca se lee</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the test has %1 question(s), fewer than %2: the program ends when the test is loaded</source>
        <extracomment>%1 is the test&apos;s questions, %2 the fewest a test needs.</extracomment>
        <translation>
            <numerusform>la prueba tiene %1 pregunta, menos de %2: el programa termina al cargar la prueba</numerusform>
            <numerusform>la prueba tiene %1 preguntas, menos de %2: el programa termina al cargar la prueba</numerusform>
        </translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: question %2, from here on, is left out</source>
        <extracomment>%1 is the most questions the program uses, %2 the question left out.</extracomment>
        <translation>el programa solo usa las primeras %1 preguntas: la pregunta %2, desde aquí, queda fuera</translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: the %2 questions from here on (%3 to %4) are left out</source>
        <extracomment>%1 is the most questions the program uses, %2 how many are left out, %3 and %4 the first and last of them.</extracomment>
        <translation>el programa solo usa las primeras %1 preguntas: las %2 preguntas desde aquí (%3 a %4) quedan fuera</translation>
    </message>
    <message>
        <source>the text is read as %1</source>
        <extracomment>%1 names a text encoding, such as UTF-8.</extracomment>
        <translation>el texto se lee como %1</translation>
    </message>
    <message numerus="yes">
        <source>too few different answers: %1 cannot be offered three wrong choices that differ from its (their) own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</source>
        <extracomment>%1 names the questions (&quot;questions 1 to 3&quot;), %2 is a number of answers.</extracomment>
        <translation>
            <numerusform>muy pocas respuestas distintas: a %1 no se le pueden ofrecer tres opciones incorrectas distintas de su propia respuesta y entre sí (las respuestas tienen %2 textos no vacíos distintos); el programa termina al cargar la prueba</numerusform>
            <numerusform>muy pocas respuestas distintas: a %1 no se les pueden ofrecer tres opciones incorrectas distintas de su propia respuesta y entre sí (las respuestas tienen %2 textos no vacíos distintos); el programa termina al cargar la prueba</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 have the same fluid part %2: the program records the answer of question %3, %4, as the correct answer of each of them</source>
        <extracomment>%1 names the questions (&quot;questions 2 and 5&quot;), %2 their fluid part in quotes, %3 the last of them and %4 its answer in quotes.</extracomment>
        <translation>%1 tienen la misma parte variable %2: el programa registra la respuesta de la pregunta %3, %4, como la respuesta correcta de cada una</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: neither is offered it as a wrong choice</source>
        <extracomment>%1 names two questions (&quot;questions 2 and 5&quot;), %2 their answer in quotes.</extracomment>
        <translation>%1 tienen la misma respuesta %2: a ninguna de las dos se le ofrece como opción incorrecta</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: none is offered it as a wrong choice</source>
        <extracomment>%1 names three or more questions, %2 their answer in quotes.</extracomment>
        <translation>%1 tienen la misma respuesta %2: a ninguna se le ofrece como opción incorrecta</translation>
    </message>
    <message>
        <source>line %1 holds fewer than four fields: this record takes its missing fields from line %2</source>
        <extracomment>%1 and %2 are line numbers.</extracomment>
        <translation>la línea %1 tiene menos de cuatro campos: este registro toma los campos que le faltan de la línea %2</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields: this record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la línea %1 tiene más de cuatro campos: este registro empieza después del cuarto</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields and those after the fourth are not all empty: the next record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la línea %1 tiene más de cuatro campos y los que siguen al cuarto no están todos vacíos: el registro siguiente empieza después del cuarto</translation>
    </message>
    <message>
        <source>the record of wrong answers names %1, which is the number of no question (the questions are 1 to %2)</source>
        <extracomment>%1 is the number the record gives, in quotes; %2 the number of questions.</extracomment>
        <translation>el registro de respuestas incorrectas nombra %1, que no es el número de ninguna pregunta (las preguntas van de 1 a %2)</translation>
    </message>
    <message>
        <source>a second record of wrong answers for question %1</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>un segundo registro de respuestas incorrectas para la pregunta %1</translation>
    </message>
    <message>
        <source>the record of wrong answers for question %1 has an empty wrong answer (at least one, the given ones first)</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>el registro de respuestas incorrectas de la pregunta %1 tiene una respuesta incorrecta vacía (al menos una, las dadas primero)</translation>
    </message>
    <message>
        <source>the wrong answer %1 of question %2 is its right answer</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>la respuesta incorrecta %1 de la pregunta %2 es su respuesta correcta</translation>
    </message>
    <message>
        <source>the wrong answer %1 is given twice for question %2</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>la respuesta incorrecta %1 aparece dos veces para la pregunta %2</translation>
    </message>
    <message>
        <source>this record of wrong answers is not one line of four fields</source>
        <translation>este registro de respuestas incorrectas no es una línea de cuatro campos</translation>
    </message>
    <message>
        <source>the file ends before the end of the wrong answers (&quot;EOW&quot;,,,): the block is cut</source>
        <extracomment>(&quot;EOW&quot;,,,) ends the wrong answers in the file, kept.</extracomment>
        <translation>el archivo termina antes del fin de las respuestas incorrectas (&quot;EOW&quot;,,,): el bloque está cortado</translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers of %1 question(s) follow the end record: each is offered its own, and draws only the ones it lacks</source>
        <extracomment>%1 is a number of questions.</extracomment>
        <translation>
            <numerusform>las respuestas incorrectas de %1 pregunta siguen al registro final: a cada una se le ofrecen las suyas, y solo sortea las que le faltan</numerusform>
            <numerusform>las respuestas incorrectas de %1 preguntas siguen al registro final: a cada una se le ofrecen las suyas, y solo sortea las que le faltan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more flaws in the wrong answers</source>
        <extracomment>%1 is a number of flaws not listed.</extracomment>
        <translation>
            <numerusform>y %1 defecto más en las respuestas incorrectas</numerusform>
            <numerusform>y %1 defectos más en las respuestas incorrectas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers after the end record have %1 flaw(s): the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</source>
        <extracomment>%1 is a number of flaws.</extracomment>
        <translation>
            <numerusform>las respuestas incorrectas tras el registro final tienen %1 defecto: el programa las deja todas fuera y sortea las opciones incorrectas de cada pregunta entre las respuestas de las demás</numerusform>
            <numerusform>las respuestas incorrectas tras el registro final tienen %1 defectos: el programa las deja todas fuera y sortea las opciones incorrectas de cada pregunta entre las respuestas de las demás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more like the one on line %2</source>
        <extracomment>%1 is a number of findings not listed, %2 a line number.</extracomment>
        <translation>
            <numerusform>y %1 más como el de la línea %2</numerusform>
            <numerusform>y %1 más como el de la línea %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the number column seems to be missing: every question line holds three fields, and the program reads four to a record (number, stationary part, fluid part, answer), so the records run across the lines</source>
        <translation>parece faltar la columna de números: cada línea de pregunta tiene tres campos, y el programa lee cuatro por registro (número, parte fija, parte variable, respuesta), así que los registros se extienden por varias líneas</translation>
    </message>
    <message>
        <source>the file looks like questions and answers in columns: velmora-convert --from sheet makes a test of it</source>
        <extracomment>Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>el archivo parece tener preguntas y respuestas en columnas: velmora-convert --from sheet hace una prueba con él</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between line numbers</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 more</source>
        <extracomment>%1 lists line numbers, %2 is how many more there are.</extracomment>
        <translation>
            <numerusform>%1 y %2 más</numerusform>
            <numerusform>%1 y %2 más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 is (are) empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</source>
        <extracomment>%1 lists line numbers.</extracomment>
        <translation>
            <numerusform>la línea %1 está vacía: el programa lee una línea vacía como un campo vacío, así que los registros que la siguen quedan desfasados respecto de las líneas</numerusform>
            <numerusform>las líneas %1 están vacías: el programa lee una línea vacía como un campo vacío, así que los registros que las siguen quedan desfasados respecto de las líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>the stationary part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>la parte fija de la pregunta %1 está vacía</translation>
    </message>
    <message>
        <source>the stationary part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>la parte fija de la pregunta %1, %2, tiene un espacio al principio o al final</translation>
    </message>
    <message>
        <source>the fluid part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>la parte variable de la pregunta %1 está vacía</translation>
    </message>
    <message>
        <source>the fluid part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>la parte variable de la pregunta %1, %2, tiene un espacio al principio o al final</translation>
    </message>
    <message>
        <source>the answer of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>la respuesta de la pregunta %1 está vacía</translation>
    </message>
    <message>
        <source>the answer of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>la respuesta de la pregunta %1, %2, tiene un espacio al principio o al final</translation>
    </message>
    <message>
        <source>the test name is empty</source>
        <translation>el nombre de la prueba está vacío</translation>
    </message>
    <message>
        <source>the test name, %1, has a space at its start or end</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>el nombre de la prueba, %1, tiene un espacio al principio o al final</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A file&apos;s name (%1), a line of it (%2) and a finding there (%3), as a compiler writes its messages.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReport</name>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Analizado: %1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <translation>Prueba %1</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Media %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Mediana %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>DE %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>Mínimo %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>Máximo %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>EEM %</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Preguntas, de la más difícil a la más fácil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r ítem-total</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Opciones incorrectas</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>No attempt is chosen.</source>
        <translation>No se ha elegido ningún intento.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassWindow</name>
    <message>
        <source>Velmora Class Results</source>
        <translation>Resultados de la clase de Velmora</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>Prue&amp;bas</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Questi&amp;ons</source>
        <translation>Pre&amp;guntas</translation>
    </message>
    <message>
        <source>&amp;Student</source>
        <translation>Alu&amp;mno</translation>
    </message>
    <message>
        <source>Reading the results folders...</source>
        <translation>Leyendo las carpetas de resultados...</translation>
    </message>
    <message>
        <source>S&amp;ince</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>U&amp;ntil</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>All attempts</source>
        <translation>Todos los intentos</translation>
    </message>
    <message>
        <source>First attempt</source>
        <translation>Primer intento</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Último intento</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>Mejor intento</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>T&amp;est:</source>
        <translation>Pr&amp;ueba:</translation>
    </message>
    <message>
        <source>St&amp;udent:</source>
        <translation>A&amp;lumno:</translation>
    </message>
    <message>
        <source>&amp;Attempts:</source>
        <translation>&amp;Intentos:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;Imprimir informe...</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Guardar informe como P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Report as &amp;Web Page...</source>
        <translation>Guardar informe como página &amp;web...</translation>
    </message>
    <message>
        <source>Export &amp;Attempts (CSV)...</source>
        <translation>Exportar in&amp;tentos (CSV)...</translation>
    </message>
    <message>
        <source>Export &amp;Test Figures (CSV)...</source>
        <translation>Exportar cifras de las &amp;pruebas (CSV)...</translation>
    </message>
    <message>
        <source>Export Q&amp;uestion Figures (CSV)...</source>
        <translation>Exportar cifras de las pr&amp;eguntas (CSV)...</translation>
    </message>
    <message>
        <source>Export Answer &amp;Matrix (CSV)...</source>
        <translation>Exportar &amp;matriz de respuestas (CSV)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Read Folders Again</source>
        <translation>&amp;Releer las carpetas</translation>
    </message>
    <message>
        <source>Open &amp;Student</source>
        <translation>Abrir &amp;alumno</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Pregunta</translation>
    </message>
    <message>
        <source>Open in &amp;Editor</source>
        <translation>Abrir en el &amp;editor</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos los alumnos</translation>
    </message>
    <message>
        <source>Attempts read: %1, from results files: %2</source>
        <translation>Intentos leídos: %1, de archivos de resultados: %2</translation>
    </message>
    <message>
        <source>the folder %1 is not there; it is watched until it returns</source>
        <translation>la carpeta %1 no está; se vigila hasta que vuelva</translation>
    </message>
    <message>
        <source>Could not be read: %1, the first: %2: %3</source>
        <translation>No se pudieron leer: %1, el primero: %2: %3</translation>
    </message>
    <message>
        <source>Arrived in the last %1 minutes: %2</source>
        <translation>Llegados en los últimos %1 minutos: %2</translation>
    </message>
    <message>
        <source>%1 lies in a results folder this window reads; choose another folder.</source>
        <translation>%1 está en una carpeta de resultados que esta ventana lee; elija otra carpeta.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar informe como PDF</translation>
    </message>
    <message>
        <source>class-report.pdf</source>
        <translation>class-report.pdf</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be made: %1</source>
        <translation>No se pudo hacer el informe: %1</translation>
    </message>
    <message>
        <source>Save Report as Web Page</source>
        <translation>Guardar informe como página web</translation>
    </message>
    <message>
        <source>class-report.html</source>
        <translation>class-report.html</translation>
    </message>
    <message>
        <source>Web pages (*.html *.xhtml)</source>
        <translation>Páginas web (*.html *.xhtml)</translation>
    </message>
    <message>
        <source>Export Attempts</source>
        <translation>Exportar intentos</translation>
    </message>
    <message>
        <source>attempts.csv</source>
        <translation>attempts.csv</translation>
    </message>
    <message>
        <source>Export Test Figures</source>
        <translation>Exportar cifras de las pruebas</translation>
    </message>
    <message>
        <source>tests.csv</source>
        <translation>tests.csv</translation>
    </message>
    <message>
        <source>Export Question Figures</source>
        <translation>Exportar cifras de las preguntas</translation>
    </message>
    <message>
        <source>items.csv</source>
        <translation>items.csv</translation>
    </message>
    <message>
        <source>Export Answer Matrix</source>
        <translation>Exportar matriz de respuestas</translation>
    </message>
    <message>
        <source>matrix.csv</source>
        <translation>matrix.csv</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tablas (*.csv)</translation>
    </message>
    <message>
        <source>Choose a question in the Questions tab first.</source>
        <translation>Elija primero una pregunta en la pestaña Preguntas.</translation>
    </message>
    <message>
        <source>No test file titled %1 holding this question was found in %2.</source>
        <translation>No se encontró en %2 ningún archivo de prueba titulado %1 que contenga esta pregunta.</translation>
    </message>
    <message>
        <source>The test editor %1 could not be started.</source>
        <translation>No se pudo iniciar el editor de pruebas %1.</translation>
    </message>
    <message>
        <source>Opened %1 at question %2 in the test editor.</source>
        <translation>%1 abierto en la pregunta %2 en el editor de pruebas.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Planteadas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Media %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Mediana %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>DE %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>Mínimo %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>Máximo %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>EEM %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r ítem-total</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Opciones incorrectas</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Respuesta elegida</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Choose a student in the class table and press Enter.</source>
        <translation>Elija un alumno en la tabla de la clase y pulse Intro.</translation>
    </message>
    <message>
        <source>Answers of %1</source>
        <translation>Respuestas de %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecta</translation>
    </message>
</context>
<context>
    <name>velmora::Files</name>
    <message>
        <source>%1 is %2, not a regular file; it is left as it is</source>
        <translation>%1 es %2, no un archivo normal; no se toca</translation>
    </message>
    <message>
        <source>the drive is not available</source>
        <translation>la unidad no está disponible</translation>
    </message>
    <message>
        <source>%1 was replaced by something else while it was being written</source>
        <translation>%1 fue sustituido por otra cosa mientras se escribía</translation>
    </message>
    <message>
        <source>the bytes to write could not be made</source>
        <translation>no se pudieron generar los bytes que escribir</translation>
    </message>
    <message>
        <source>the file cannot be locked: %1</source>
        <translation>no se puede bloquear el archivo: %1</translation>
    </message>
    <message>
        <source>another program kept the file in use for more than %1 seconds</source>
        <translation>otro programa mantuvo el archivo en uso más de %1 segundos</translation>
    </message>
    <message>
        <source>the file kept being replaced or removed while it was opened</source>
        <translation>el archivo se sustituía o se eliminaba una y otra vez mientras se abría</translation>
    </message>
    <message>
        <source>no program is reading from the FIFO %1</source>
        <translation>ningún programa lee del FIFO %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the tests and results in: HOME is not set and the user database has no home folder for user %1</source>
        <translation>no hay carpeta personal donde guardar las pruebas y los resultados: HOME no está definido y la base de usuarios no tiene carpeta personal para el usuario %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the file name is too long: %1 bytes, where the file system allows %2</source>
        <translation>el nombre del archivo es demasiado largo: %1 bytes, donde el sistema de archivos permite %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>there is no right to write in the folder %1</source>
        <translation>no hay permiso para escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>there is no right to write to the file %1</source>
        <translation>no hay permiso para escribir en el archivo %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user made in a folder everyone may write to (user ID %2); it is not followed</source>
        <translation>%1 es un enlace simbólico que otro usuario creó en una carpeta donde todos pueden escribir (ID de usuario %2); no se sigue</translation>
    </message>
    <message>
        <source>%1 is a FIFO that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 es un FIFO que otro usuario creó en una carpeta donde todos pueden escribir (ID de usuario %2); no se usa</translation>
    </message>
    <message>
        <source>%1 is a file that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 es un archivo que otro usuario creó en una carpeta donde todos pueden escribir (ID de usuario %2); no se usa</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>nada</translation>
    </message>
    <message>
        <source>a file</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>un FIFO (tubería con nombre)</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>neither a file nor a folder (a device or a socket)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ni un archivo ni una carpeta (un dispositivo o un socket)</translation>
    </message>
</context>
<context>
    <name>velmora::ItemCharts</name>
    <message>
        <source>No figures.</source>
        <translation>Sin cifras.</translation>
    </message>
    <message>
        <source>Facility per question</source>
        <translation>Facilidad por pregunta</translation>
    </message>
    <message>
        <source>Wrong choices picked</source>
        <translation>Opciones incorrectas elegidas</translation>
    </message>
    <message>
        <source>Wrong choice</source>
        <translation>Opción incorrecta</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Elegida</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Facility of the questions of %1, hardest first</source>
        <translation>Facilidad de las preguntas de %1, de la más difícil a la más fácil</translation>
    </message>
    <message>
        <source>Its figures are in the table of questions.</source>
        <translation>Sus cifras están en la tabla de preguntas.</translation>
    </message>
    <message>
        <source>Wrong choices picked on %1</source>
        <translation>Opciones incorrectas elegidas en %1</translation>
    </message>
    <message>
        <source>Its figures are in the table beside it.</source>
        <translation>Sus cifras están en la tabla de al lado.</translation>
    </message>
</context>
<context>
    <name>velmora::LookAgain</name>
    <message>
        <source>negative discrimination: stronger students got it wrong more often</source>
        <translation>discriminación negativa: los alumnos más fuertes fallaron más a menudo</translation>
    </message>
    <message>
        <source>discrimination near zero</source>
        <translation>discriminación cercana a cero</translation>
    </message>
    <message>
        <source>very easy (facility above 0.9)</source>
        <translation>muy fácil (facilidad por encima de 0,9)</translation>
    </message>
    <message>
        <source>very hard (facility below 0.2)</source>
        <translation>muy difícil (facilidad por debajo de 0,2)</translation>
    </message>
</context>
<context>
    <name>velmora::QuestionTableModel</name>
    <message>
        <source>Stationary</source>
        <translation>Parte fija</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Editar celda</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Cambiar título</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation>Insertar filas</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>Eliminar filas</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation>Vaciar celdas</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Respuesta incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Respuesta incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Respuesta incorrecta 3</translation>
    </message>
</context>
<context>
    <name>velmora::ResultsReading</name>
    <message>
        <source>passed over: %1</source>
        <translation>omitido: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>no se puede leer: permiso denegado</translation>
    </message>
    <message>
        <source>the next BOR record, on line %1</source>
        <translation>el siguiente registro BOR, en la línea %1</translation>
    </message>
    <message>
        <source>a line outside the BOR..EOR blocks, left out</source>
        <translation>una línea fuera de los bloques BOR..EOR, descartada</translation>
    </message>
    <message>
        <source>the next BOR record comes first</source>
        <translation>que llegue el siguiente registro BOR</translation>
    </message>
    <message>
        <source>no results file: its first line is no BOR record</source>
        <translation>no es un archivo de resultados: su primera línea no es un registro BOR</translation>
    </message>
    <message>
        <source>a line too long to be a results line; the block is left out</source>
        <translation>una línea demasiado larga para ser de resultados; el bloque se descarta</translation>
    </message>
    <message>
        <source>the header line of the block is missing or changed</source>
        <translation>falta la línea de cabecera del bloque o está cambiada</translation>
    </message>
    <message>
        <source>the BOR record does not give score, student, time and test; the block is left out</source>
        <translation>el registro BOR no da la puntuación, el alumno, la hora y la prueba; el bloque se descarta</translation>
    </message>
    <message>
        <source>a comma in the student&apos;s name or the test&apos;s title, and no single time stamp to tell them apart; the block is left out</source>
        <translation>una coma en el nombre del alumno o en el título de la prueba, y ninguna marca de tiempo única para separarlos; el bloque se descarta</translation>
    </message>
    <message>
        <source>no question line %1 (number, result and eight texts); the block is left out</source>
        <translation>no hay línea de pregunta %1 (número, resultado y ocho textos); el bloque se descarta</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more ways than are tried; it counts for the score only</source>
        <translation>pregunta %1: un texto contiene una coma y la línea se divide de más maneras de las que se prueban; solo cuenta para la puntuación</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more than one way; it counts for the score only</source>
        <translation>pregunta %1: un texto contiene una coma y la línea se divide de más de una manera; solo cuenta para la puntuación</translation>
    </message>
    <message>
        <source>a block without questions, left out</source>
        <translation>un bloque sin preguntas, descartado</translation>
    </message>
    <message>
        <source>a block cut off: no EOR record before %1; left out</source>
        <translation>un bloque cortado: no hay registro EOR antes de %1; descartado</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>el final del archivo</translation>
    </message>
    <message>
        <source>no results file: it is empty</source>
        <translation>no es un archivo de resultados: está vacío</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>no se puede leer hasta el final: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TestEditor</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Título de la prueba</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>&amp;Checker findings:</source>
        <translation>&amp;Hallazgos del verificador:</translation>
    </message>
    <message>
        <source>Checker verdict</source>
        <translation>Veredicto del verificador</translation>
    </message>
    <message>
        <source>Checker findings</source>
        <translation>Hallazgos del verificador</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation>Deshacer (%1)</translation>
    </message>
    <message>
        <source>Redo (%1)</source>
        <translation>Rehacer (%1)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste as &amp;New Rows</source>
        <translation>Pegar como filas &amp;nuevas</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation>&amp;Filas</translation>
    </message>
    <message>
        <source>Insert Row &amp;Above</source>
        <translation>Insertar fila &amp;encima</translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation>Insertar fila &amp;debajo</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>E&amp;liminar filas</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] — Velmora Test Editor</source>
        <translation>%1[*] — Editor de pruebas de Velmora</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>%n fila copiada</numerusform>
            <numerusform>%n filas copiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation>
            <numerusform>%n fila pegada; se omitieron las celdas a la derecha de la columna Respuesta</numerusform>
            <numerusform>%n filas pegadas; se omitieron las celdas a la derecha de la columna Respuesta</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell holds “%1”</source>
        <translation>Ninguna celda contiene «%1»</translation>
    </message>
    <message>
        <source>Found in question %1</source>
        <translation>Encontrado en la pregunta %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Velmora Test Editor</source>
        <translation>Editor de pruebas de Velmora</translation>
    </message>
    <message>
        <source>The test %1 has changes that are not saved.</source>
        <translation>La prueba %1 tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them before starting a new test?</source>
        <translation>¿Guardarlos antes de empezar una prueba nueva?</translation>
    </message>
    <message>
        <source>Save them before opening another test?</source>
        <translation>¿Guardarlos antes de abrir otra prueba?</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Abrir prueba</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation>
            <numerusform>Se abrió %n pregunta de %1</numerusform>
            <numerusform>Se abrieron %n preguntas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>; the text from line %1 on comes after the end record and is no part of the test</source>
        <translation>; el texto desde la línea %1 viene después del registro final y no forma parte de la prueba</translation>
    </message>
    <message>
        <source>%1 was read as %2. Its wrong answers are not kept: the program draws each question&apos;s choices from the other questions&apos; answers.</source>
        <translation>%1 se leyó como %2. Sus respuestas incorrectas no se conservan: el programa saca las opciones de cada pregunta de las respuestas de las demás preguntas.</translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation>
            <numerusform>

No se pudo tomar %n pregunta:</numerusform>
            <numerusform>

No se pudieron tomar %n preguntas:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... y %1 más</translation>
    </message>
    <message>
        <source>

Of the questions taken, to look at:</source>
        <translation>

De las preguntas incorporadas, para revisar:</translation>
    </message>
    <message>
        <source>The test %1 would be saved as: %2</source>
        <translation>%1, guardado como prueba: %2</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1 (question %2): %3</source>
        <translation>En la prueba tal como se guardaría, línea %1 (pregunta %2): %3</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1: %2</source>
        <translation>En la prueba tal como se guardaría, línea %1: %2</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Guardar prueba como</translation>
    </message>
    <message>
        <source>Velmora would not take this test as it stands: %1.</source>
        <translation>Velmora no aceptaría esta prueba tal como está: %1.</translation>
    </message>
    <message>
        <source>The checker&apos;s findings beside the table say why. Save it all the same?</source>
        <translation>Los hallazgos del verificador junto a la tabla dicen por qué. ¿Guardarla de todos modos?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened here.</source>
        <translation>%1 cambió en el disco desde que se abrió aquí.</translation>
    </message>
    <message>
        <source>Saving writes over those changes. Save As writes this test to another file.</source>
        <translation>Guardar sobrescribe esos cambios. Guardar como escribe esta prueba en otro archivo.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>%1 holds text from line %2 on, after its end record, which is no part of the test.</source>
        <translation>%1 contiene texto desde la línea %2, después de su registro final, que no forma parte de la prueba.</translation>
    </message>
    <message>
        <source>Saving leaves that text out. Save all the same?</source>
        <translation>Al guardar se omite ese texto. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your changes are kept; save again once the problem is fixed, or save as another file.</source>
        <translation>No se pudo guardar la prueba como %1: %2.

Sus cambios se conservan; guarde de nuevo cuando el problema esté resuelto, o guarde como otro archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation>
            <numerusform>Se guardó %n pregunta como %1</numerusform>
            <numerusform>Se guardaron %n preguntas como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>Save them before the session ends?</source>
        <translation>¿Guardarlos antes de que termine la sesión?</translation>
    </message>
    <message>
        <source>velmora-editor cannot start: %1</source>
        <translation>velmora-editor no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;All files (*)</source>
        <translation>Pruebas y bancos de preguntas (*.csv *.txt *.gift *.xml *.tsv);;Pruebas (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Hojas (*.csv *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Pruebas (*.csv)</translation>
    </message>
    <message>
        <source>GIFT question banks (*.gift)</source>
        <translation>Bancos de preguntas GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Aiken question banks (*.txt)</source>
        <translation>Bancos de preguntas Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Moodle XML question banks (*.xml)</source>
        <translation>Bancos de preguntas Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Sheets of questions and answers (*.tsv)</source>
        <translation>Hojas de preguntas y respuestas (*.tsv)</translation>
    </message>
    <message>
        <source>The test cannot be saved as %1: %2.</source>
        <translation>La prueba no se puede guardar como %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.</source>
        <translation>No se pudo guardar la prueba como %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 questions as %2 in %3.</source>
        <translation>Se guardaron %1 preguntas como %2 en %3.</translation>
    </message>
    <message>
        <source>Each question&apos;s three wrong answers were drawn from the other questions&apos; answers.</source>
        <translation>Las tres respuestas incorrectas de cada pregunta se sacaron de las respuestas de las demás preguntas.</translation>
    </message>
    <message>
        <source>Editing %1: %2</source>
        <translation>Editando %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
    <message>
        <source>%1: question %2: %3</source>
        <translation>%1: pregunta %2: %3</translation>
    </message>
    <message>
        <source>Each question&apos;s own wrong answers were written, and those it lacks drawn from the other questions&apos; answers.</source>
        <translation>Se escribieron las respuestas incorrectas propias de cada pregunta, y las que le faltan se sacaron de las respuestas de las demás preguntas.</translation>
    </message>
    <message>
        <source>File Tools</source>
        <extracomment>The names of the tool bars, in the menu that shows or hides them.</extracomment>
        <translation>Herramientas de archivo</translation>
    </message>
    <message>
        <source>Undo Tools</source>
        <translation>Herramientas de deshacer</translation>
    </message>
    <message>
        <source>Clipboard Tools</source>
        <translation>Herramientas del portapapeles</translation>
    </message>
    <message>
        <source>Row Tools</source>
        <translation>Herramientas de filas</translation>
    </message>
    <message>
        <source>Find Tools</source>
        <translation>Herramientas de búsqueda</translation>
    </message>
</context>
</TS>
