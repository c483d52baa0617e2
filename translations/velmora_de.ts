<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About the Author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>Author:  The Velmora developers</source>
        <translation>Autor:  das Velmora-Team</translation>
    </message>
    <message>
        <source>Welcome to this program!  If you find it useful please consider a donation.</source>
        <translation>Willkommen in diesem Programm!  Wenn es Ihnen nützt, denken Sie bitte an eine Spende.</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>In the subject line put:</source>
        <translation>In den Betreff schreiben:</translation>
    </message>
    <message>
        <source>Donation</source>
        <translation>Spende</translation>
    </message>
    <message>
        <source>Subject line</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>From that email I will respond with an address.</source>
        <translation>Auf diese E-Mail antworte ich mit einer Adresse.</translation>
    </message>
    <message>
        <source>Thanks in advance for any support offered!</source>
        <translation>Vielen Dank im Voraus für jede Unterstützung!</translation>
    </message>
</context>
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Tests kombinieren</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Neuer Testname</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( gespeichert im Ordner &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( unzulässige Zeichen:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Name des neuen Tests</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Fragen gesamt:</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Fragen gesamt</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Zu kombinierende Tests</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Testdateien (*.csv)</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Another?</source>
        <extracomment>The button that starts another combination once one is written.</extracomment>
        <translation>Noch einer?</translation>
    </message>
    <message>
        <source>it is no longer a test file</source>
        <translation>sie ist keine Testdatei mehr</translation>
    </message>
    <message>
        <source>The test %1 cannot be combined: %2.

Nothing was written. Remove it from the list and press Load again.</source>
        <translation>Der Test %1 kann nicht kombiniert werden: %2.

Es wurde nichts geschrieben. Entfernen Sie ihn aus der Liste und drücken Sie erneut auf Laden.</translation>
    </message>
    <message>
        <source>The combined test %1 could not be written: %2.

Your list of tests is kept; press Load again once the file can be written.</source>
        <translation>Der kombinierte Test %1 konnte nicht geschrieben werden: %2.

Ihre Liste der Tests bleibt erhalten; drücken Sie erneut auf Laden, sobald die Datei geschrieben werden kann.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written into %1.</source>
        <translation>
            <numerusform>%n Frage in %1 geschrieben.</numerusform>
            <numerusform>%n Fragen in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combined from %n test(s).</source>
        <translation>
            <numerusform>Aus %n Test zusammengeführt.</numerusform>
            <numerusform>Aus %n Tests zusammengeführt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 to close, %2 to combine again.</source>
        <translation>%1 schließt das Fenster, %2 kombiniert erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%1 added: %n test(s) in the list</source>
        <translation>
            <numerusform>%1 hinzugefügt: %n Test in der Liste</numerusform>
            <numerusform>%1 hinzugefügt: %n Tests in der Liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Ergebnisse speichern unter</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Ergebnisse (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, Ebene %2</translation>
    </message>
    <message>
        <source>%1, open folder</source>
        <translation>%1, geöffneter Ordner</translation>
    </message>
</context>
<context>
    <name>ImportReasons</name>
    <message>
        <source>%1; the question of line %2 is left out</source>
        <comment>%1 is why, said of another line</comment>
        <translation>%1; die Frage in Zeile %2 wird ausgelassen</translation>
    </message>
    <message>
        <source>the question has fewer than two choices (&quot;A. ...&quot;)</source>
        <translation>die Frage hat weniger als zwei Antwortmöglichkeiten (&quot;A. ...&quot;)</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice letter</source>
        <translation>die ANSWER-Zeile nennt keinen Buchstaben einer Antwortmöglichkeit</translation>
    </message>
    <message>
        <source>several right answers (%1)</source>
        <comment>%1: the letters the ANSWER line names</comment>
        <translation>mehrere richtige Antworten (%1)</translation>
    </message>
    <message>
        <source>the ANSWER %1 is none of the choices</source>
        <translation>ANSWER %1 bezeichnet keine der Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>eine ANSWER-Zeile ohne Frage</translation>
    </message>
    <message>
        <source>the choice %1 is given twice</source>
        <translation>die Antwortmöglichkeit %1 steht zweimal da</translation>
    </message>
    <message>
        <source>the question has no ANSWER line before the next question (line %1)</source>
        <translation>die Frage hat keine ANSWER-Zeile vor der nächsten Frage (Zeile %1)</translation>
    </message>
    <message>
        <source>the line is neither a choice (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>die Zeile ist weder eine Antwortmöglichkeit (&quot;A. ...&quot;) noch die ANSWER-Zeile</translation>
    </message>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>die Frage hat keine ANSWER-Zeile</translation>
    </message>
    <message>
        <source>an essay question (no answers)</source>
        <translation>eine Freitextfrage (ohne Antworten)</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>eine Wahr/Falsch-Frage</translation>
    </message>
    <message>
        <source>the answers do not start with &quot;=&quot; or &quot;~&quot;</source>
        <translation>die Antworten beginnen nicht mit &quot;=&quot; oder &quot;~&quot;</translation>
    </message>
    <message>
        <source>a matching question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>mehrere richtige Antworten</translation>
    </message>
    <message>
        <source>a short answer with several accepted answers</source>
        <translation>eine Kurzantwort mit mehreren akzeptierten Antworten</translation>
    </message>
    <message>
        <source>several right answers, each of partial credit</source>
        <translation>mehrere richtige Antworten, jede mit Teilpunkten</translation>
    </message>
    <message>
        <source>no answer of full credit, only one of partial credit</source>
        <translation>keine Antwort mit voller Punktzahl, nur eine mit Teilpunkten</translation>
    </message>
    <message>
        <source>no right answer (&quot;=&quot;)</source>
        <translation>keine richtige Antwort (&quot;=&quot;)</translation>
    </message>
    <message>
        <source>the title&apos;s &quot;::&quot; is not closed</source>
        <translation>das &quot;::&quot; des Titels wird nicht geschlossen</translation>
    </message>
    <message>
        <source>no answers in braces: a description, not a question</source>
        <translation>keine Antworten in geschweiften Klammern: eine Beschreibung, keine Frage</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the answers is not closed</source>
        <translation>die &quot;{&quot; der Antworten wird nicht geschlossen</translation>
    </message>
    <message>
        <source>a &quot;{&quot; inside the answers (written \{ as text)</source>
        <translation>eine &quot;{&quot; innerhalb der Antworten (als Text \{ geschrieben)</translation>
    </message>
    <message>
        <source>the question of line %1 follows it without a blank line between them; GIFT parts questions by blank lines</source>
        <translation>die Frage in Zeile %1 folgt ihr ohne Leerzeile dazwischen; GIFT trennt Fragen durch Leerzeilen</translation>
    </message>
    <message>
        <source>several answer blocks: an embedded-answers question</source>
        <translation>mehrere Antwortblöcke: eine Frage mit eingebetteten Antworten</translation>
    </message>
    <message>
        <source>held in the file</source>
        <comment>a picture without a name, in: the picture %1 is not shown</comment>
        <translation>aus der Datei</translation>
    </message>
    <message>
        <source>its HTML nests elements more than %1 deep; it is not read</source>
        <translation>sein HTML verschachtelt Elemente mehr als %1 Ebenen tief; es wird nicht gelesen</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>eine Freitextfrage</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>eine Beschreibung, keine Frage</translation>
    </message>
    <message>
        <source>an embedded-answers (Cloze) question</source>
        <translation>eine Frage mit eingebetteten Antworten (Cloze)</translation>
    </message>
    <message>
        <source>a question of type &quot;%1&quot;</source>
        <translation>eine Frage vom Typ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no answer of fraction 100</source>
        <translation>keine Antwort mit fraction 100</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>die Frage hat keinen Text</translation>
    </message>
    <message>
        <source>the question has no right answer</source>
        <translation>die Frage hat keine richtige Antwort</translation>
    </message>
    <message>
        <source>a text that is exactly &quot;EOT&quot; would end the test there</source>
        <translation>ein Text, der genau &quot;EOT&quot; lautet, würde den Test dort beenden</translation>
    </message>
    <message>
        <source>the TeX %1 is kept as written; the program shows it as it stands, not as a formula</source>
        <translation>das TeX %1 bleibt, wie es geschrieben ist; das Programm zeigt es so, wie es dasteht, nicht als Formel</translation>
    </message>
    <message>
        <source>the question has %1 different wrong answers; the first %2 are kept: %3</source>
        <translation>die Frage hat %1 verschiedene falsche Antworten; die ersten %2 werden behalten: %3</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; one answer of partial credit counted as wrong</source>
        <translation>die Antwort mit voller Punktzahl gilt als die richtige; eine Antwort mit Teilpunkten wird als falsch gezählt</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; %1 answers of partial credit counted as wrong</source>
        <translation>die Antwort mit voller Punktzahl gilt als die richtige; %1 Antworten mit Teilpunkten werden als falsch gezählt</translation>
    </message>
    <message>
        <source>the picture %1 is not shown; the question may need it</source>
        <translation>das Bild %1 wird nicht angezeigt; die Frage braucht es vielleicht</translation>
    </message>
    <message>
        <source>the row holds %1 cells, not %2</source>
        <translation>die Zeile enthält %1 Zellen, nicht %2</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Testdatei laden</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Testdateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Velmora cannot start: %1.</source>
        <translation>Velmora kann nicht starten: %1.</translation>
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
        <translation>Testersteller für Velmora</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Hinweis - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mindestens 6 Fragen, höchstens 300 Fragen (kann abweichen).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Doppelte Anführungszeichen (&quot;) werden durch einfache (&apos;) ersetzt.</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( gespeichert im Ordner &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Testname - unzulässige Zeichen:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Testname</translation>
    </message>
    <message>
        <source>Stationary Part of Question</source>
        <translation>Fester Teil der Frage</translation>
    </message>
    <message>
        <source>Fluid Part of Question</source>
        <translation>Wechselnder Teil der Frage</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(Die Hauptstadt von : )</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Wiederverwenden</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Alabama)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Nummer der Frage</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Fester Teil der Frage</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Wechselnder Teil der Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Montgomery)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Stored numbers</source>
        <translation>Gespeicherte Nummern</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>Gespeicherte feste Teile</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Gespeicherte wechselnde Teile</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Gespeicherte Antworten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Tests &amp;kombinieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your questions are kept. Press DONE again once the problem is fixed.</source>
        <translation>Der Test konnte nicht als %1 gespeichert werden: %2.

Ihre Fragen bleiben erhalten. Drücken Sie erneut auf FERTIG, sobald das Problem behoben ist.</translation>
    </message>
    <message>
        <source>Question %1 stored: %2 %3, answer %4.</source>
        <translation>Frage %1 gespeichert: %2 %3, Antwort %4.</translation>
    </message>
    <message>
        <source>Question %1: %2.</source>
        <translation>Frage %1: %2.</translation>
    </message>
    <message>
        <source>type its fluid part</source>
        <translation>geben Sie den veränderlichen Teil ein</translation>
    </message>
    <message>
        <source>type its stationary part</source>
        <translation>geben Sie den festen Teil ein</translation>
    </message>
    <message numerus="yes">
        <source>The test &quot;%1&quot; with %n question(s) was saved as %2.</source>
        <translation>
            <numerusform>Der Test &quot;%1&quot; mit %n Frage wurde als %2 gespeichert.</numerusform>
            <numerusform>Der Test &quot;%1&quot; mit %n Fragen wurde als %2 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name typed, &quot;%1&quot;, is saved without its spaces and the characters a file name cannot hold (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>Der eingegebene Name &quot;%1&quot; wird ohne seine Leerzeichen und ohne die Zeichen gespeichert, die ein Dateiname nicht enthalten kann (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>S E L E C T</source>
        <extracomment>The tall, narrow answer button: its letters are spaced so that each word wraps onto a line of its own and the caption reads down the button.</extracomment>
        <translation>W Ä H L E N</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>The answer button once a choice is picked: pressing it gives the answer.</extracomment>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The score shown beside the question: the percent and its sign.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The tall, narrow button that shows the next question.</extracomment>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Test complete: %1 of %2 right, %3 %</source>
        <translation>Test beendet: %1 von %2 richtig, %3 %</translation>
    </message>
    <message>
        <source>, your choice</source>
        <translation>, Ihre Wahl</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <translation>, die richtige Antwort</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Auswahl %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choice %1 text</source>
        <translation>Text der Auswahl %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>Frage %1 von %2: %3</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>result</comment>
        <extracomment>What a screen reader says after a right answer.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Falsch, die Antwort ist %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1

Reason: %2.

Retry writes them again (for instance once the disk has room), Save As... writes them to a file you choose, Discard drops them.</source>
        <translation>Die Ergebnisse konnten nicht gespeichert werden in
%1

Grund: %2.

Wiederholen schreibt sie erneut (etwa sobald auf dem Datenträger Platz ist), Speichern unter... schreibt sie in eine Datei Ihrer Wahl, Verwerfen verwirft sie.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Answers correct</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Beantwortete Fragen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titel des Tests</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Hinweis - mindestens 6, höchstens 300 Fragen (kann abweichen).</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Schritt 1.  Namen eingeben.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Schritt 2.  Test laden.  (Datei--&gt;Test ablegen--&gt;Laufwerk, Ordner, Test)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Schritt 3.  „Geordnet“ oder „Zufällig“ wählen.</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Nummer der Frage</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Fragetext größer</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Fragetext kleiner</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Larger question subject</source>
        <translation>Fragegegenstand größer</translation>
    </message>
    <message>
        <source>Smaller question subject</source>
        <translation>Fragegegenstand kleiner</translation>
    </message>
    <message>
        <source>Question subject</source>
        <translation>Gegenstand der Frage</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorige Frage</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Smaller answer text</source>
        <translation>Antworttext kleiner</translation>
    </message>
    <message>
        <source>Larger answer text</source>
        <translation>Antworttext größer</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Auswahl 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Auswahl 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Auswahl 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Auswahl 4</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Text der Auswahl 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Text der Auswahl 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Text der Auswahl 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Text der Auswahl 4</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Start oder nächste Frage</translation>
    </message>
    <message>
        <source>Answer with the chosen choice</source>
        <translation>Mit der gewählten Auswahl antworten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>&amp;Test ablegen</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>Test &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Tests &amp;kombinieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The tall, narrow button that starts the test.</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, right.</source>
        <translation>%1. Ihre Wahl: %2, richtig.</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, wrong. The right answer: %3.</source>
        <translation>%1. Ihre Wahl: %2, falsch. Die richtige Antwort: %3.</translation>
    </message>
    <message>
        <source>Dark &amp;Green Right Answer</source>
        <translation>Richtige Antwort in &amp;Dunkelgrün</translation>
    </message>
</context>
<context>
    <name>velmora::CheckFindings</name>
    <message>
        <source>ok</source>
        <extracomment>The checker&apos;s verdict on a test file: the program takes it.</extracomment>
        <translation>in Ordnung</translation>
    </message>
    <message>
        <source>ok with warnings</source>
        <extracomment>The checker&apos;s verdict on a test file.</extracomment>
        <translation>in Ordnung, mit Warnungen</translation>
    </message>
    <message>
        <source>cannot be taken as intended</source>
        <extracomment>The checker&apos;s verdict: the program takes the test, but reads its records out of step with its lines.</extracomment>
        <translation>kann nicht wie gedacht abgelegt werden</translation>
    </message>
    <message>
        <source>cannot be taken</source>
        <extracomment>The checker&apos;s verdict: the program does not take the test.</extracomment>
        <translation>kann nicht abgelegt werden</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>separated by semicolons</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>durch Semikolons getrennt</translation>
    </message>
    <message>
        <source>separated by tabs</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>test %1 without the number column</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>Test %1 ohne die Nummernspalte</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>kein Test</translation>
    </message>
    <message numerus="yes">
        <source>test %1, %2 question record(s), %3 used</source>
        <extracomment>%1 is the test&apos;s name in quotes, %2 the question records read, %3 those the program uses.</extracomment>
        <translation>
            <numerusform>Test %1, Fragedatensätze: %2, davon verwendet: %3</numerusform>
            <numerusform>Test %1, Fragedatensätze: %2, davon verwendet: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>no question</source>
        <translation>keine Frage</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of question numbers, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last number to those before it, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between question numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>question %1</source>
        <extracomment>%1 is one question&apos;s number.</extracomment>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>questions %1</source>
        <extracomment>%1 lists question numbers, as in &quot;1 to 3, 7 and 9&quot;.</extracomment>
        <translation>die Fragen %1</translation>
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
        <translation>; die Datensätze bleiben bis Zeile %1 gegen die Zeilen verschoben</translation>
    </message>
    <message>
        <source>; save the file as CSV separated by commas, or make a test of its columns with velmora-convert --from sheet</source>
        <extracomment>Goes on a sentence on a file separated by semicolons or tabs. Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>; speichern Sie die Datei als CSV mit Kommas, oder machen Sie mit velmora-convert --from sheet einen Test aus ihren Spalten</translation>
    </message>
    <message>
        <source>the file is empty: it is no test</source>
        <translation>die Datei ist leer: sie ist kein Test</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the file is no test</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>das erste Feld ist %1, nicht &quot;BOT&quot;: die Datei ist kein Test</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the program takes the file for no test, since letter case and spaces count</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>das erste Feld ist %1, nicht &quot;BOT&quot;: das Programm hält die Datei für keinen Test, da Groß- und Kleinschreibung und Leerzeichen zählen</translation>
    </message>
    <message>
        <source>field %1 of this record is longer than %2 characters: the program keeps only its first %2</source>
        <extracomment>%1 is a field&apos;s number (1 to 4), %2 the most characters the program keeps.</extracomment>
        <translation>Feld %1 dieses Datensatzes ist länger als %2 Zeichen: das Programm behält nur die ersten %2</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break, which the results file cannot hold: the program writes the texts of each question unquoted on one line of it</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>Feld %1 dieses Datensatzes enthält einen Zeilenumbruch, den die Ergebnisdatei nicht aufnehmen kann: das Programm schreibt die Texte jeder Frage ohne Anführungszeichen in eine Zeile von ihr</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>Feld %1 dieses Datensatzes enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the text %1 after the closing quote of field %2 is dropped (a double quote inside a quoted field is written as two)</source>
        <extracomment>%1 is the text dropped, in quotes; %2 a field&apos;s number (1 to 4).</extracomment>
        <translation>der Text %1 nach dem schließenden Anführungszeichen von Feld %2 entfällt (ein Anführungszeichen in einem Feld in Anführungszeichen wird doppelt geschrieben)</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;EOT&quot;: this record is read as a question, not as the end of the questions</source>
        <extracomment>%1 is the field in quotes; &quot;EOT&quot;, the file&apos;s end record, is kept.</extracomment>
        <translation>das erste Feld ist %1, nicht &quot;EOT&quot;: dieser Datensatz wird als Frage gelesen, nicht als Ende der Fragen</translation>
    </message>
    <message>
        <source>the first line is separated by semicolons, not commas: the program reads only commas as separators</source>
        <translation>die erste Zeile ist durch Semikolons getrennt, nicht durch Kommas: das Programm liest nur Kommas als Trennzeichen</translation>
    </message>
    <message>
        <source>the first line is separated by tabs, not commas: the program reads only commas as separators</source>
        <translation>die erste Zeile ist durch Tabulatoren getrennt, nicht durch Kommas: das Programm liest nur Kommas als Trennzeichen</translation>
    </message>
    <message>
        <source>field %1 of the header is &quot;EOT&quot;: the questions end at the header itself, so the test has no questions</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>Feld %1 des Kopfes ist &quot;EOT&quot;: die Fragen enden schon am Kopf, der Test hat also keine Fragen</translation>
    </message>
    <message>
        <source>the questions end at the end record</source>
        <translation>die Fragen enden am Schlussdatensatz</translation>
    </message>
    <message>
        <source>field %1 of this record is &quot;EOT&quot;: the questions end here, and this record is no question</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>Feld %1 dieses Datensatzes ist &quot;EOT&quot;: die Fragen enden hier, und dieser Datensatz ist keine Frage</translation>
    </message>
    <message>
        <source>the file ends inside this record, which is therefore no question</source>
        <translation>die Datei endet mitten in diesem Datensatz, der darum keine Frage ist</translation>
    </message>
    <message>
        <source>the file ends here without an end record (&quot;EOT&quot;,,,); the questions end with it</source>
        <extracomment>(&quot;EOT&quot;,,,) is the end record as the file holds it, kept.</extracomment>
        <translation>die Datei endet hier ohne Schlussdatensatz (&quot;EOT&quot;,,,); die Fragen enden mit ihr</translation>
    </message>
    <message numerus="yes">
        <source>the text from here on (%1 line(s)) comes after the end of the questions and is never read</source>
        <extracomment>%1 is the number of lines.</extracomment>
        <translation>
            <numerusform>der Text ab hier (%1 Zeile) folgt auf das Ende der Fragen und wird nie gelesen</numerusform>
            <numerusform>der Text ab hier (%1 Zeilen) folgt auf das Ende der Fragen und wird nie gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the test has %1 question(s), fewer than %2: the program ends when the test is loaded</source>
        <extracomment>%1 is the test&apos;s questions, %2 the fewest a test needs.</extracomment>
        <translation>
            <numerusform>der Test hat %1 Frage, weniger als %2: das Programm endet, wenn der Test geladen wird</numerusform>
            <numerusform>der Test hat %1 Fragen, weniger als %2: das Programm endet, wenn der Test geladen wird</numerusform>
        </translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: question %2, from here on, is left out</source>
        <extracomment>%1 is the most questions the program uses, %2 the question left out.</extracomment>
        <translation>das Programm verwendet nur die ersten %1 Fragen: Frage %2 ab hier bleibt weg</translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: the %2 questions from here on (%3 to %4) are left out</source>
        <extracomment>%1 is the most questions the program uses, %2 how many are left out, %3 and %4 the first and last of them.</extracomment>
        <translation>das Programm verwendet nur die ersten %1 Fragen: die %2 Fragen ab hier (%3 bis %4) bleiben weg</translation>
    </message>
    <message>
        <source>the text is read as %1</source>
        <extracomment>%1 names a text encoding, such as UTF-8.</extracomment>
        <translation>der Text wird als %1 gelesen</translation>
    </message>
    <message numerus="yes">
        <source>too few different answers: %1 cannot be offered three wrong choices that differ from its (their) own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</source>
        <extracomment>%1 names the questions (&quot;questions 1 to 3&quot;), %2 is a number of answers.</extracomment>
        <translation>
            <numerusform>zu wenige verschiedene Antworten: %1 können keine drei falschen Auswahlen angeboten werden, die sich von der eigenen Antwort und voneinander unterscheiden (die Antworten enthalten %2 verschiedene nicht leere Texte); das Programm endet, wenn der Test geladen wird</numerusform>
            <numerusform>zu wenige verschiedene Antworten: %1 können keine drei falschen Auswahlen angeboten werden, die sich von der eigenen Antwort und voneinander unterscheiden (die Antworten enthalten %2 verschiedene nicht leere Texte); das Programm endet, wenn der Test geladen wird</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 have the same fluid part %2: the program records the answer of question %3, %4, as the correct answer of each of them</source>
        <extracomment>%1 names the questions (&quot;questions 2 and 5&quot;), %2 their fluid part in quotes, %3 the last of them and %4 its answer in quotes.</extracomment>
        <translation>%1 haben denselben wechselnden Teil %2: das Programm trägt die Antwort von Frage %3, %4, als richtige Antwort jeder von ihnen ein</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: neither is offered it as a wrong choice</source>
        <extracomment>%1 names two questions (&quot;questions 2 and 5&quot;), %2 their answer in quotes.</extracomment>
        <translation>%1 haben dieselbe Antwort %2: keiner der beiden wird sie als falsche Auswahl angeboten</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: none is offered it as a wrong choice</source>
        <extracomment>%1 names three or more questions, %2 their answer in quotes.</extracomment>
        <translation>%1 haben dieselbe Antwort %2: keiner von ihnen wird sie als falsche Auswahl angeboten</translation>
    </message>
    <message>
        <source>line %1 holds fewer than four fields: this record takes its missing fields from line %2</source>
        <extracomment>%1 and %2 are line numbers.</extracomment>
        <translation>Zeile %1 enthält weniger als vier Felder: dieser Datensatz nimmt seine fehlenden Felder aus Zeile %2</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields: this record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Zeile %1 enthält mehr als vier Felder: dieser Datensatz beginnt nach dem vierten</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields and those after the fourth are not all empty: the next record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Zeile %1 enthält mehr als vier Felder, und die nach dem vierten sind nicht alle leer: der nächste Datensatz beginnt nach dem vierten</translation>
    </message>
    <message>
        <source>the record of wrong answers names %1, which is the number of no question (the questions are 1 to %2)</source>
        <extracomment>%1 is the number the record gives, in quotes; %2 the number of questions.</extracomment>
        <translation>der Datensatz falscher Antworten nennt %1, die Nummer keiner Frage (die Fragen sind 1 bis %2)</translation>
    </message>
    <message>
        <source>a second record of wrong answers for question %1</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>ein zweiter Datensatz falscher Antworten für Frage %1</translation>
    </message>
    <message>
        <source>the record of wrong answers for question %1 has an empty wrong answer (at least one, the given ones first)</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>der Datensatz falscher Antworten für Frage %1 hat eine leere falsche Antwort (mindestens eine, die gegebenen zuerst)</translation>
    </message>
    <message>
        <source>the wrong answer %1 of question %2 is its right answer</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>die falsche Antwort %1 von Frage %2 ist ihre richtige Antwort</translation>
    </message>
    <message>
        <source>the wrong answer %1 is given twice for question %2</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>die falsche Antwort %1 ist für Frage %2 zweimal angegeben</translation>
    </message>
    <message>
        <source>this record of wrong answers is not one line of four fields</source>
        <translation>dieser Datensatz falscher Antworten ist keine Zeile aus vier Feldern</translation>
    </message>
    <message>
        <source>the file ends before the end of the wrong answers (&quot;EOW&quot;,,,): the block is cut</source>
        <extracomment>(&quot;EOW&quot;,,,) ends the wrong answers in the file, kept.</extracomment>
        <translation>die Datei endet vor dem Ende der falschen Antworten (&quot;EOW&quot;,,,): der Block ist abgeschnitten</translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers of %1 question(s) follow the end record: each is offered its own, and draws only the ones it lacks</source>
        <extracomment>%1 is a number of questions.</extracomment>
        <translation>
            <numerusform>die falschen Antworten von %1 Frage folgen dem Schlussdatensatz: jeder werden ihre eigenen angeboten, und sie zieht nur die fehlenden</numerusform>
            <numerusform>die falschen Antworten von %1 Fragen folgen dem Schlussdatensatz: jeder werden ihre eigenen angeboten, und sie zieht nur die fehlenden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more flaws in the wrong answers</source>
        <extracomment>%1 is a number of flaws not listed.</extracomment>
        <translation>
            <numerusform>und %1 weiterer Fehler in den falschen Antworten</numerusform>
            <numerusform>und %1 weitere Fehler in den falschen Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers after the end record have %1 flaw(s): the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</source>
        <extracomment>%1 is a number of flaws.</extracomment>
        <translation>
            <numerusform>die falschen Antworten nach dem Schlussdatensatz haben %1 Fehler: das Programm lässt sie alle weg und zieht die falschen Auswahlen jeder Frage aus den Antworten der anderen Fragen</numerusform>
            <numerusform>die falschen Antworten nach dem Schlussdatensatz haben %1 Fehler: das Programm lässt sie alle weg und zieht die falschen Auswahlen jeder Frage aus den Antworten der anderen Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more like the one on line %2</source>
        <extracomment>%1 is a number of findings not listed, %2 a line number.</extracomment>
        <translation>
            <numerusform>und %1 weiterer wie der in Zeile %2</numerusform>
            <numerusform>und %1 weitere wie der in Zeile %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the number column seems to be missing: every question line holds three fields, and the program reads four to a record (number, stationary part, fluid part, answer), so the records run across the lines</source>
        <translation>die Nummernspalte scheint zu fehlen: jede Fragezeile enthält drei Felder, und das Programm liest vier je Datensatz (Nummer, fester Teil, wechselnder Teil, Antwort), sodass die Datensätze über die Zeilen laufen</translation>
    </message>
    <message>
        <source>the file looks like questions and answers in columns: velmora-convert --from sheet makes a test of it</source>
        <extracomment>Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>die Datei sieht nach Fragen und Antworten in Spalten aus: velmora-convert --from sheet macht einen Test daraus</translation>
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
            <numerusform>%1 und %2 weitere</numerusform>
            <numerusform>%1 und %2 weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 is (are) empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</source>
        <extracomment>%1 lists line numbers.</extracomment>
        <translation>
            <numerusform>Zeile %1 ist leer: das Programm liest eine leere Zeile als ein leeres Feld, sodass die Datensätze danach gegen die Zeilen verschoben sind</numerusform>
            <numerusform>die Zeilen %1 sind leer: das Programm liest eine leere Zeile als ein leeres Feld, sodass die Datensätze danach gegen die Zeilen verschoben sind</numerusform>
        </translation>
    </message>
    <message>
        <source>the stationary part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>der feste Teil von Frage %1 ist leer</translation>
    </message>
    <message>
        <source>the stationary part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>der feste Teil von Frage %1, %2, hat ein Leerzeichen am Anfang oder Ende</translation>
    </message>
    <message>
        <source>the fluid part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>der wechselnde Teil von Frage %1 ist leer</translation>
    </message>
    <message>
        <source>the fluid part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>der wechselnde Teil von Frage %1, %2, hat ein Leerzeichen am Anfang oder Ende</translation>
    </message>
    <message>
        <source>the answer of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>die Antwort von Frage %1 ist leer</translation>
    </message>
    <message>
        <source>the answer of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>die Antwort von Frage %1, %2, hat ein Leerzeichen am Anfang oder Ende</translation>
    </message>
    <message>
        <source>the test name is empty</source>
        <translation>der Testname ist leer</translation>
    </message>
    <message>
        <source>the test name, %1, has a space at its start or end</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>der Testname, %1, hat ein Leerzeichen am Anfang oder Ende</translation>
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
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Ausgewertet: %1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <translation>Test %1</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Mittel %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Median %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>SD %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>Niedrigster %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>Höchster %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>SEM %</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Fragen, die schwersten zuerst</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsrate</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r Item-Gesamt</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Falsche Wahlen</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>No attempt is chosen.</source>
        <translation>Kein Versuch ist ausgewählt.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassWindow</name>
    <message>
        <source>Velmora Class Results</source>
        <translation>Velmora-Klassenergebnisse</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>T&amp;ests</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Questi&amp;ons</source>
        <translation>F&amp;ragen</translation>
    </message>
    <message>
        <source>&amp;Student</source>
        <translation>Sch&amp;üler</translation>
    </message>
    <message>
        <source>Reading the results folders...</source>
        <translation>Die Ergebnisordner werden gelesen...</translation>
    </message>
    <message>
        <source>S&amp;ince</source>
        <translation>&amp;Seit</translation>
    </message>
    <message>
        <source>U&amp;ntil</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>All attempts</source>
        <translation>Alle Versuche</translation>
    </message>
    <message>
        <source>First attempt</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>Bester Versuch</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>T&amp;est:</source>
        <translation>&amp;Test:</translation>
    </message>
    <message>
        <source>St&amp;udent:</source>
        <translation>Schü&amp;ler:</translation>
    </message>
    <message>
        <source>&amp;Attempts:</source>
        <translation>&amp;Versuche:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>Bericht &amp;drucken...</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Bericht als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save Report as &amp;Web Page...</source>
        <translation>Bericht als &amp;Webseite speichern...</translation>
    </message>
    <message>
        <source>Export &amp;Attempts (CSV)...</source>
        <translation>&amp;Versuche exportieren (CSV)...</translation>
    </message>
    <message>
        <source>Export &amp;Test Figures (CSV)...</source>
        <translation>&amp;Testkennzahlen exportieren (CSV)...</translation>
    </message>
    <message>
        <source>Export Q&amp;uestion Figures (CSV)...</source>
        <translation>&amp;Fragenkennzahlen exportieren (CSV)...</translation>
    </message>
    <message>
        <source>Export Answer &amp;Matrix (CSV)...</source>
        <translation>Antwort&amp;matrix exportieren (CSV)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Read Folders Again</source>
        <translation>Ordner &amp;neu lesen</translation>
    </message>
    <message>
        <source>Open &amp;Student</source>
        <translation>&amp;Schüler öffnen</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>Open in &amp;Editor</source>
        <translation>Im &amp;Editor öffnen</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Alle Schüler</translation>
    </message>
    <message>
        <source>Attempts read: %1, from results files: %2</source>
        <translation>Gelesene Versuche: %1, aus Ergebnisdateien: %2</translation>
    </message>
    <message>
        <source>the folder %1 is not there; it is watched until it returns</source>
        <translation>der Ordner %1 fehlt; er wird beobachtet, bis er wieder da ist</translation>
    </message>
    <message>
        <source>Could not be read: %1, the first: %2: %3</source>
        <translation>Nicht lesbar: %1, die erste: %2: %3</translation>
    </message>
    <message>
        <source>Arrived in the last %1 minutes: %2</source>
        <translation>In den letzten %1 Minuten eingegangen: %2</translation>
    </message>
    <message>
        <source>%1 lies in a results folder this window reads; choose another folder.</source>
        <translation>%1 liegt in einem Ergebnisordner, den dieses Fenster liest; wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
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
        <translation>Der Bericht konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Save Report as Web Page</source>
        <translation>Bericht als Webseite speichern</translation>
    </message>
    <message>
        <source>class-report.html</source>
        <translation>class-report.html</translation>
    </message>
    <message>
        <source>Web pages (*.html *.xhtml)</source>
        <translation>Webseiten (*.html *.xhtml)</translation>
    </message>
    <message>
        <source>Export Attempts</source>
        <translation>Versuche exportieren</translation>
    </message>
    <message>
        <source>attempts.csv</source>
        <translation>attempts.csv</translation>
    </message>
    <message>
        <source>Export Test Figures</source>
        <translation>Kennzahlen der Tests exportieren</translation>
    </message>
    <message>
        <source>tests.csv</source>
        <translation>tests.csv</translation>
    </message>
    <message>
        <source>Export Question Figures</source>
        <translation>Kennzahlen der Fragen exportieren</translation>
    </message>
    <message>
        <source>items.csv</source>
        <translation>items.csv</translation>
    </message>
    <message>
        <source>Export Answer Matrix</source>
        <translation>Antwortmatrix exportieren</translation>
    </message>
    <message>
        <source>matrix.csv</source>
        <translation>matrix.csv</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>Choose a question in the Questions tab first.</source>
        <translation>Wählen Sie zuerst eine Frage auf der Registerkarte Fragen.</translation>
    </message>
    <message>
        <source>No test file titled %1 holding this question was found in %2.</source>
        <translation>In %2 wurde keine Testdatei mit dem Titel %1 gefunden, die diese Frage enthält.</translation>
    </message>
    <message>
        <source>The test editor %1 could not be started.</source>
        <translation>Der Testeditor %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Opened %1 at question %2 in the test editor.</source>
        <translation>%1 im Testeditor bei Frage %2 geöffnet.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Mittel %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Median %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>SD %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>Niedrigster %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>Höchster %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>SEM %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsrate</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r Item-Gesamt</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Falsche Wahlen</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Gewählte Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Choose a student in the class table and press Enter.</source>
        <translation>Wählen Sie einen Schüler in der Klassentabelle und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Answers of %1</source>
        <translation>Antworten von %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>velmora::Files</name>
    <message>
        <source>%1 is %2, not a regular file; it is left as it is</source>
        <translation>%1 ist %2, keine gewöhnliche Datei; daran wird nichts geändert</translation>
    </message>
    <message>
        <source>the drive is not available</source>
        <translation>das Laufwerk ist nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 was replaced by something else while it was being written</source>
        <translation>%1 wurde während des Schreibens durch etwas anderes ersetzt</translation>
    </message>
    <message>
        <source>the bytes to write could not be made</source>
        <translation>die zu schreibenden Bytes konnten nicht erzeugt werden</translation>
    </message>
    <message>
        <source>the file cannot be locked: %1</source>
        <translation>die Datei kann nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>another program kept the file in use for more than %1 seconds</source>
        <translation>ein anderes Programm hielt die Datei länger als %1 Sekunden in Gebrauch</translation>
    </message>
    <message>
        <source>the file kept being replaced or removed while it was opened</source>
        <translation>die Datei wurde beim Öffnen immer wieder ersetzt oder entfernt</translation>
    </message>
    <message>
        <source>no program is reading from the FIFO %1</source>
        <translation>kein Programm liest aus dem FIFO %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the tests and results in: HOME is not set and the user database has no home folder for user %1</source>
        <translation>es gibt keinen persönlichen Ordner für die Tests und Ergebnisse: HOME ist nicht gesetzt, und die Benutzerdatenbank hat keinen persönlichen Ordner für Benutzer %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the file name is too long: %1 bytes, where the file system allows %2</source>
        <translation>der Dateiname ist zu lang: %1 Bytes, wo das Dateisystem %2 erlaubt</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>there is no right to write in the folder %1</source>
        <translation>es gibt kein Recht, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <source>there is no right to write to the file %1</source>
        <translation>es gibt kein Recht, in die Datei %1 zu schreiben</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user made in a folder everyone may write to (user ID %2); it is not followed</source>
        <translation>%1 ist eine symbolische Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den alle schreiben dürfen (Benutzer-ID %2); ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>%1 is a FIFO that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 ist ein FIFO, den ein anderer Benutzer in einem Ordner angelegt hat, in den alle schreiben dürfen (Benutzer-ID %2); er wird nicht verwendet</translation>
    </message>
    <message>
        <source>%1 is a file that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 ist eine Datei, die ein anderer Benutzer in einem Ordner angelegt hat, in den alle schreiben dürfen (Benutzer-ID %2); sie wird nicht verwendet</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>nichts</translation>
    </message>
    <message>
        <source>a file</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>neither a file nor a folder (a device or a socket)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>weder eine Datei noch ein Ordner (ein Gerät oder ein Socket)</translation>
    </message>
</context>
<context>
    <name>velmora::ItemCharts</name>
    <message>
        <source>No figures.</source>
        <translation>Keine Kennzahlen.</translation>
    </message>
    <message>
        <source>Facility per question</source>
        <translation>Lösungsrate je Frage</translation>
    </message>
    <message>
        <source>Wrong choices picked</source>
        <translation>Gewählte falsche Antworten</translation>
    </message>
    <message>
        <source>Wrong choice</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsrate</translation>
    </message>
    <message>
        <source>Facility of the questions of %1, hardest first</source>
        <translation>Lösungsrate der Fragen von %1, die schwersten zuerst</translation>
    </message>
    <message>
        <source>Its figures are in the table of questions.</source>
        <translation>Die Zahlen stehen in der Tabelle der Fragen.</translation>
    </message>
    <message>
        <source>Wrong choices picked on %1</source>
        <translation>Gewählte falsche Antworten zu %1</translation>
    </message>
    <message>
        <source>Its figures are in the table beside it.</source>
        <translation>Die Zahlen stehen in der Tabelle daneben.</translation>
    </message>
</context>
<context>
    <name>velmora::LookAgain</name>
    <message>
        <source>negative discrimination: stronger students got it wrong more often</source>
        <translation>negative Trennschärfe: stärkere Schüler lagen öfter falsch</translation>
    </message>
    <message>
        <source>discrimination near zero</source>
        <translation>Trennschärfe nahe null</translation>
    </message>
    <message>
        <source>very easy (facility above 0.9)</source>
        <translation>sehr leicht (Lösungsrate über 0,9)</translation>
    </message>
    <message>
        <source>very hard (facility below 0.2)</source>
        <translation>sehr schwer (Lösungsrate unter 0,2)</translation>
    </message>
</context>
<context>
    <name>velmora::QuestionTableModel</name>
    <message>
        <source>Stationary</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Zelle bearbeiten</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Titel ändern</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation>Zeilen einfügen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>Zeilen löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation>Zellen leeren</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Falsche Antwort 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Falsche Antwort 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Falsche Antwort 3</translation>
    </message>
</context>
<context>
    <name>velmora::ResultsReading</name>
    <message>
        <source>passed over: %1</source>
        <translation>übergangen: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>kann nicht gelesen werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>the next BOR record, on line %1</source>
        <translation>dem nächsten BOR-Datensatz in Zeile %1</translation>
    </message>
    <message>
        <source>a line outside the BOR..EOR blocks, left out</source>
        <translation>eine Zeile außerhalb der Blöcke BOR..EOR, ausgelassen</translation>
    </message>
    <message>
        <source>the next BOR record comes first</source>
        <translation>dem Eintreffen des nächsten BOR-Datensatzes</translation>
    </message>
    <message>
        <source>no results file: its first line is no BOR record</source>
        <translation>keine Ergebnisdatei: ihre erste Zeile ist kein BOR-Datensatz</translation>
    </message>
    <message>
        <source>a line too long to be a results line; the block is left out</source>
        <translation>eine Zeile, zu lang für eine Ergebniszeile; der Block wird ausgelassen</translation>
    </message>
    <message>
        <source>the header line of the block is missing or changed</source>
        <translation>die Kopfzeile des Blocks fehlt oder ist verändert</translation>
    </message>
    <message>
        <source>the BOR record does not give score, student, time and test; the block is left out</source>
        <translation>der BOR-Datensatz nennt nicht Punktzahl, Schüler, Zeit und Test; der Block wird ausgelassen</translation>
    </message>
    <message>
        <source>a comma in the student&apos;s name or the test&apos;s title, and no single time stamp to tell them apart; the block is left out</source>
        <translation>ein Komma im Namen des Schülers oder im Titel des Tests und kein eindeutiger Zeitstempel, um sie zu trennen; der Block wird ausgelassen</translation>
    </message>
    <message>
        <source>no question line %1 (number, result and eight texts); the block is left out</source>
        <translation>keine Fragezeile %1 (Nummer, Ergebnis und acht Texte); der Block wird ausgelassen</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more ways than are tried; it counts for the score only</source>
        <translation>Frage %1: ein Text enthält ein Komma, und die Zeile lässt sich auf mehr Arten teilen, als versucht werden; sie zählt nur für die Punktzahl</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more than one way; it counts for the score only</source>
        <translation>Frage %1: ein Text enthält ein Komma, und die Zeile lässt sich auf mehr als eine Art teilen; sie zählt nur für die Punktzahl</translation>
    </message>
    <message>
        <source>a block without questions, left out</source>
        <translation>ein Block ohne Fragen, ausgelassen</translation>
    </message>
    <message>
        <source>a block cut off: no EOR record before %1; left out</source>
        <translation>ein abgebrochener Block: kein EOR-Datensatz vor %1; ausgelassen</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>dem Ende der Datei</translation>
    </message>
    <message>
        <source>no results file: it is empty</source>
        <translation>keine Ergebnisdatei: sie ist leer</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>kann nicht bis zum Ende gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TestEditor</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titel des Tests</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>&amp;Checker findings:</source>
        <translation>&amp;Befunde der Prüfung:</translation>
    </message>
    <message>
        <source>Checker verdict</source>
        <translation>Urteil der Prüfung</translation>
    </message>
    <message>
        <source>Checker findings</source>
        <translation>Befunde der Prüfung</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation>Rückgängig (%1)</translation>
    </message>
    <message>
        <source>Redo (%1)</source>
        <translation>Wiederholen (%1)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste as &amp;New Rows</source>
        <translation>Als &amp;neue Zeilen einfügen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rückwärts s&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <source>Insert Row &amp;Above</source>
        <translation>Zeile &amp;darüber einfügen</translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation>Zeile da&amp;runter einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>Zeilen &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] — Velmora Test Editor</source>
        <translation>%1[*] — Velmora-Testeditor</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>%n Zeile kopiert</numerusform>
            <numerusform>%n Zeilen kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation>
            <numerusform>%n Zeile eingefügt; die Zellen rechts der Spalte Antwort wurden weggelassen</numerusform>
            <numerusform>%n Zeilen eingefügt; die Zellen rechts der Spalte Antwort wurden weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell holds “%1”</source>
        <translation>Keine Zelle enthält „%1“</translation>
    </message>
    <message>
        <source>Found in question %1</source>
        <translation>Gefunden in Frage %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Velmora Test Editor</source>
        <translation>Velmora-Testeditor</translation>
    </message>
    <message>
        <source>The test %1 has changes that are not saved.</source>
        <translation>Der Test %1 hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before starting a new test?</source>
        <translation>Vor dem Beginn eines neuen Tests speichern?</translation>
    </message>
    <message>
        <source>Save them before opening another test?</source>
        <translation>Vor dem Öffnen eines anderen Tests speichern?</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Test öffnen</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation>
            <numerusform>%n Frage aus %1 geöffnet</numerusform>
            <numerusform>%n Fragen aus %1 geöffnet</numerusform>
        </translation>
    </message>
    <message>
        <source>; the text from line %1 on comes after the end record and is no part of the test</source>
        <translation>; der Text ab Zeile %1 steht nach dem Endsatz und gehört nicht zum Test</translation>
    </message>
    <message>
        <source>%1 was read as %2. Its wrong answers are not kept: the program draws each question&apos;s choices from the other questions&apos; answers.</source>
        <translation>%1 wurde als %2 gelesen. Seine falschen Antworten werden nicht übernommen: Das Programm zieht die Auswahl jeder Frage aus den Antworten der anderen Fragen.</translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation>
            <numerusform>

%n Frage konnte nicht übernommen werden:</numerusform>
            <numerusform>

%n Fragen konnten nicht übernommen werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>

Of the questions taken, to look at:</source>
        <translation>

Von den übernommenen Fragen zu prüfen:</translation>
    </message>
    <message>
        <source>The test %1 would be saved as: %2</source>
        <translation>%1, als Test gespeichert: %2</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1 (question %2): %3</source>
        <translation>Im Test, wie er gespeichert würde, Zeile %1 (Frage %2): %3</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1: %2</source>
        <translation>Im Test, wie er gespeichert würde, Zeile %1: %2</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Test speichern unter</translation>
    </message>
    <message>
        <source>Velmora would not take this test as it stands: %1.</source>
        <translation>Velmora würde diesen Test so nicht annehmen: %1.</translation>
    </message>
    <message>
        <source>The checker&apos;s findings beside the table say why. Save it all the same?</source>
        <translation>Die Befunde der Prüfung neben der Tabelle sagen, warum. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened here.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit es hier geöffnet wurde.</translation>
    </message>
    <message>
        <source>Saving writes over those changes. Save As writes this test to another file.</source>
        <translation>Speichern überschreibt diese Änderungen. Speichern unter schreibt diesen Test in eine andere Datei.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>%1 holds text from line %2 on, after its end record, which is no part of the test.</source>
        <translation>%1 enthält ab Zeile %2 Text nach seinem Endsatz, der nicht zum Test gehört.</translation>
    </message>
    <message>
        <source>Saving leaves that text out. Save all the same?</source>
        <translation>Beim Speichern fällt dieser Text weg. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your changes are kept; save again once the problem is fixed, or save as another file.</source>
        <translation>Der Test konnte nicht als %1 gespeichert werden: %2.

Ihre Änderungen bleiben erhalten; speichern Sie erneut, sobald das Problem behoben ist, oder unter einer anderen Datei.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation>
            <numerusform>%n Frage als %1 gespeichert</numerusform>
            <numerusform>%n Fragen als %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save them before the session ends?</source>
        <translation>Vor dem Ende der Sitzung speichern?</translation>
    </message>
    <message>
        <source>velmora-editor cannot start: %1</source>
        <translation>velmora-editor kann nicht starten: %1</translation>
    </message>
    <message>
        <source>Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;All files (*)</source>
        <translation>Tests und Fragensammlungen (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Tabellen (*.csv *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>GIFT question banks (*.gift)</source>
        <translation>GIFT-Fragensammlungen (*.gift)</translation>
    </message>
    <message>
        <source>Aiken question banks (*.txt)</source>
        <translation>Aiken-Fragensammlungen (*.txt)</translation>
    </message>
    <message>
        <source>Moodle XML question banks (*.xml)</source>
        <translation>Moodle-XML-Fragensammlungen (*.xml)</translation>
    </message>
    <message>
        <source>Sheets of questions and answers (*.tsv)</source>
        <translation>Tabellen mit Fragen und Antworten (*.tsv)</translation>
    </message>
    <message>
        <source>The test cannot be saved as %1: %2.</source>
        <translation>Der Test kann nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.</source>
        <translation>Der Test konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saved %1 questions as %2 in %3.</source>
        <translation>%1 Fragen als %2 in %3 gespeichert.</translation>
    </message>
    <message>
        <source>Each question&apos;s three wrong answers were drawn from the other questions&apos; answers.</source>
        <translation>Die drei falschen Antworten jeder Frage wurden aus den Antworten der anderen Fragen gezogen.</translation>
    </message>
    <message>
        <source>Editing %1: %2</source>
        <translation>Bearbeiten von %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>%1: question %2: %3</source>
        <translation>%1: Frage %2: %3</translation>
    </message>
    <message>
        <source>Each question&apos;s own wrong answers were written, and those it lacks drawn from the other questions&apos; answers.</source>
        <translation>Die eigenen falschen Antworten jeder Frage wurden geschrieben, die fehlenden aus den Antworten der anderen Fragen gezogen.</translation>
    </message>
    <message>
        <source>File Tools</source>
        <extracomment>The names of the tool bars, in the menu that shows or hides them.</extracomment>
        <translation>Dateiwerkzeuge</translation>
    </message>
    <message>
        <source>Undo Tools</source>
        <translation>Rückgängig-Werkzeuge</translation>
    </message>
    <message>
        <source>Clipboard Tools</source>
        <translation>Zwischenablage-Werkzeuge</translation>
    </message>
    <message>
        <source>Row Tools</source>
        <translation>Zeilenwerkzeuge</translation>
    </message>
    <message>
        <source>Find Tools</source>
        <translation>Suchwerkzeuge</translation>
    </message>
</context>
</TS>
