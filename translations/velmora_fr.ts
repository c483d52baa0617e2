<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About the Author</source>
        <translation>À propos de l&apos;auteur</translation>
    </message>
    <message>
        <source>Author:  The Velmora developers</source>
        <translation>Auteur :  l&apos;équipe Velmora</translation>
    </message>
    <message>
        <source>Welcome to this program!  If you find it useful please consider a donation.</source>
        <translation>Bienvenue dans ce programme !  S&apos;il vous est utile, pensez à faire un don.</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Mail :</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>In the subject line put:</source>
        <translation>Mettez en objet :</translation>
    </message>
    <message>
        <source>Donation</source>
        <translation>Don</translation>
    </message>
    <message>
        <source>Subject line</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>From that email I will respond with an address.</source>
        <translation>Je répondrai à cet e-mail en donnant une adresse.</translation>
    </message>
    <message>
        <source>Thanks in advance for any support offered!</source>
        <translation>Merci d&apos;avance pour tout soutien !</translation>
    </message>
</context>
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Combiner des tests</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( enregistré dans le dossier &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caractères interdits :   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nom du nouveau test</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Total questions :</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Total des questions</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Retirer la sélection</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Tests à combiner</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Fichiers de tests (*.csv)</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>Another?</source>
        <extracomment>The button that starts another combination once one is written.</extracomment>
        <translation>Un autre ?</translation>
    </message>
    <message>
        <source>it is no longer a test file</source>
        <translation>ce n&apos;est plus un fichier de test</translation>
    </message>
    <message>
        <source>The test %1 cannot be combined: %2.

Nothing was written. Remove it from the list and press Load again.</source>
        <translation>Le test %1 ne peut pas être combiné : %2.

Rien n&apos;a été écrit. Retirez-le de la liste et appuyez de nouveau sur Charger.</translation>
    </message>
    <message>
        <source>The combined test %1 could not be written: %2.

Your list of tests is kept; press Load again once the file can be written.</source>
        <translation>Le test combiné %1 n&apos;a pas pu être écrit : %2.

Votre liste de tests est conservée ; appuyez de nouveau sur Charger dès que le fichier peut être écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written into %1.</source>
        <translation>
            <numerusform>%n question écrite dans %1.</numerusform>
            <numerusform>%n questions écrites dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combined from %n test(s).</source>
        <translation>
            <numerusform>Réuni à partir de %n test.</numerusform>
            <numerusform>Réuni à partir de %n tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 to close, %2 to combine again.</source>
        <translation>Appuyez sur %1 pour fermer, sur %2 pour combiner à nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>%1 added: %n test(s) in the list</source>
        <translation>
            <numerusform>%1 ajouté : %n test dans la liste</numerusform>
            <numerusform>%1 ajouté : %n tests dans la liste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Enregistrer les résultats sous</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Résultats (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, niveau %2</translation>
    </message>
    <message>
        <source>%1, open folder</source>
        <translation>%1, dossier ouvert</translation>
    </message>
</context>
<context>
    <name>ImportReasons</name>
    <message>
        <source>%1; the question of line %2 is left out</source>
        <comment>%1 is why, said of another line</comment>
        <translation>%1 ; la question de la ligne %2 est laissée de côté</translation>
    </message>
    <message>
        <source>the question has fewer than two choices (&quot;A. ...&quot;)</source>
        <translation>la question a moins de deux choix (&quot;A. ...&quot;)</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice letter</source>
        <translation>la ligne ANSWER ne nomme aucune lettre de choix</translation>
    </message>
    <message>
        <source>several right answers (%1)</source>
        <comment>%1: the letters the ANSWER line names</comment>
        <translation>plusieurs bonnes réponses (%1)</translation>
    </message>
    <message>
        <source>the ANSWER %1 is none of the choices</source>
        <translation>ANSWER %1 ne désigne aucun des choix</translation>
    </message>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>une ligne ANSWER sans question</translation>
    </message>
    <message>
        <source>the choice %1 is given twice</source>
        <translation>le choix %1 est donné deux fois</translation>
    </message>
    <message>
        <source>the question has no ANSWER line before the next question (line %1)</source>
        <translation>la question n’a pas de ligne ANSWER avant la question suivante (ligne %1)</translation>
    </message>
    <message>
        <source>the line is neither a choice (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>la ligne n’est ni un choix (&quot;A. ...&quot;) ni la ligne ANSWER</translation>
    </message>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>la question n’a pas de ligne ANSWER</translation>
    </message>
    <message>
        <source>an essay question (no answers)</source>
        <translation>une question de rédaction (sans réponses)</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>une question vrai/faux</translation>
    </message>
    <message>
        <source>the answers do not start with &quot;=&quot; or &quot;~&quot;</source>
        <translation>les réponses ne commencent pas par &quot;=&quot; ou &quot;~&quot;</translation>
    </message>
    <message>
        <source>a matching question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>une question d’appariement</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>plusieurs bonnes réponses</translation>
    </message>
    <message>
        <source>a short answer with several accepted answers</source>
        <translation>une réponse courte avec plusieurs réponses acceptées</translation>
    </message>
    <message>
        <source>several right answers, each of partial credit</source>
        <translation>plusieurs bonnes réponses, chacune donnant une partie des points</translation>
    </message>
    <message>
        <source>no answer of full credit, only one of partial credit</source>
        <translation>aucune réponse ne donne tous les points, une seule en donne une partie</translation>
    </message>
    <message>
        <source>no right answer (&quot;=&quot;)</source>
        <translation>aucune bonne réponse (&quot;=&quot;)</translation>
    </message>
    <message>
        <source>the title&apos;s &quot;::&quot; is not closed</source>
        <translation>le &quot;::&quot; du titre n’est pas refermé</translation>
    </message>
    <message>
        <source>no answers in braces: a description, not a question</source>
        <translation>aucune réponse entre accolades : une description, pas une question</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the answers is not closed</source>
        <translation>le &quot;{&quot; des réponses n’est pas refermé</translation>
    </message>
    <message>
        <source>a &quot;{&quot; inside the answers (written \{ as text)</source>
        <translation>un &quot;{&quot; à l’intérieur des réponses (écrit \{ quand c’est du texte)</translation>
    </message>
    <message>
        <source>the question of line %1 follows it without a blank line between them; GIFT parts questions by blank lines</source>
        <translation>la question de la ligne %1 la suit sans ligne vide entre elles ; GIFT sépare les questions par des lignes vides</translation>
    </message>
    <message>
        <source>several answer blocks: an embedded-answers question</source>
        <translation>plusieurs blocs de réponses : une question à réponses intégrées</translation>
    </message>
    <message>
        <source>held in the file</source>
        <comment>a picture without a name, in: the picture %1 is not shown</comment>
        <translation>contenue dans le fichier</translation>
    </message>
    <message>
        <source>its HTML nests elements more than %1 deep; it is not read</source>
        <translation>son HTML imbrique des éléments sur plus de %1 niveaux ; il n’est pas lu</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>une question de rédaction</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>une description, pas une question</translation>
    </message>
    <message>
        <source>an embedded-answers (Cloze) question</source>
        <translation>une question à réponses intégrées (Cloze)</translation>
    </message>
    <message>
        <source>a question of type &quot;%1&quot;</source>
        <translation>une question de type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no answer of fraction 100</source>
        <translation>aucune réponse de fraction 100</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>la question n’a pas de texte</translation>
    </message>
    <message>
        <source>the question has no right answer</source>
        <translation>la question n’a pas de bonne réponse</translation>
    </message>
    <message>
        <source>a text that is exactly &quot;EOT&quot; would end the test there</source>
        <translation>un texte qui est exactement &quot;EOT&quot; terminerait le test à cet endroit</translation>
    </message>
    <message>
        <source>the TeX %1 is kept as written; the program shows it as it stands, not as a formula</source>
        <translation>le TeX %1 est gardé tel qu’il est écrit ; le programme l’affiche tel quel, pas comme une formule</translation>
    </message>
    <message>
        <source>the question has %1 different wrong answers; the first %2 are kept: %3</source>
        <translation>la question a %1 mauvaises réponses différentes ; les %2 premières sont gardées : %3</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; one answer of partial credit counted as wrong</source>
        <translation>la réponse qui donne tous les points est prise comme la bonne ; une réponse qui en donne une partie est comptée comme mauvaise</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; %1 answers of partial credit counted as wrong</source>
        <translation>la réponse qui donne tous les points est prise comme la bonne ; %1 réponses qui en donnent une partie sont comptées comme mauvaises</translation>
    </message>
    <message>
        <source>the picture %1 is not shown; the question may need it</source>
        <translation>l’image %1 n’est pas affichée ; la question peut en avoir besoin</translation>
    </message>
    <message>
        <source>the row holds %1 cells, not %2</source>
        <translation>la ligne contient %1 cellules, pas %2</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Charger un fichier de test</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Fichiers de tests (*.csv)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Velmora cannot start: %1.</source>
        <translation>Velmora ne peut pas démarrer : %1.</translation>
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
        <translation>Créateur de tests pour Velmora</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Note - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>6 questions au minimum, 300 questions au maximum (peut varier).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Les guillemets doubles (&quot;) seront remplacés par des simples (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( enregistré dans le dossier &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nom du test - caractères interdits :   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>Stationary Part of Question</source>
        <translation>Partie fixe de la question</translation>
    </message>
    <message>
        <source>Fluid Part of Question</source>
        <translation>Partie variable de la question</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(La capitale de : )</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Réutiliser</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Alabama)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de la question</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Partie fixe de la question</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Partie variable de la question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Montgomery)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Saisies</translation>
    </message>
    <message>
        <source>Stored numbers</source>
        <translation>Numéros enregistrés</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>Parties fixes enregistrées</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Parties variables enregistrées</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Réponses enregistrées</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Co&amp;mbiner des tests</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your questions are kept. Press DONE again once the problem is fixed.</source>
        <translation>Le test n&apos;a pas pu être enregistré sous %1 : %2.

Vos questions sont conservées. Appuyez de nouveau sur VALIDER une fois le problème résolu.</translation>
    </message>
    <message>
        <source>Question %1 stored: %2 %3, answer %4.</source>
        <translation>Question %1 enregistrée : %2 %3, réponse %4.</translation>
    </message>
    <message>
        <source>Question %1: %2.</source>
        <translation>Question %1 : %2.</translation>
    </message>
    <message>
        <source>type its fluid part</source>
        <translation>tapez sa partie variable</translation>
    </message>
    <message>
        <source>type its stationary part</source>
        <translation>tapez sa partie fixe</translation>
    </message>
    <message numerus="yes">
        <source>The test &quot;%1&quot; with %n question(s) was saved as %2.</source>
        <translation>
            <numerusform>Le test &quot;%1&quot; de %n question a été enregistré sous %2.</numerusform>
            <numerusform>Le test &quot;%1&quot; de %n questions a été enregistré sous %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name typed, &quot;%1&quot;, is saved without its spaces and the characters a file name cannot hold (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>Le nom tapé, &quot;%1&quot;, est enregistré sans ses espaces ni les caractères qu&apos;un nom de fichier ne peut contenir (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>le fichier n&apos;a pas pu être lu jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>S E L E C T</source>
        <extracomment>The tall, narrow answer button: its letters are spaced so that each word wraps onto a line of its own and the caption reads down the button.</extracomment>
        <translation>C H O I S I R</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>The answer button once a choice is picked: pressing it gives the answer.</extracomment>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The score shown beside the question: the percent and its sign.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The tall, narrow button that shows the next question.</extracomment>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>Test complete: %1 of %2 right, %3 %</source>
        <translation>Test terminé : %1 sur %2 justes, %3 %</translation>
    </message>
    <message>
        <source>, your choice</source>
        <translation>, votre choix</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <translation>, la bonne réponse</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Choix %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Choice %1 text</source>
        <translation>Texte du choix %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>Question %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>result</comment>
        <extracomment>What a screen reader says after a right answer.</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Faux, la réponse est %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1

Reason: %2.

Retry writes them again (for instance once the disk has room), Save As... writes them to a file you choose, Discard drops them.</source>
        <translation>Les résultats n&apos;ont pas pu être enregistrés dans
%1

Raison : %2.

Réessayer les écrit de nouveau (par exemple quand le disque a de la place), Enregistrer sous... les écrit dans un fichier de votre choix, Abandonner les supprime.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Answers correct</source>
        <translation>Réponses justes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Questions répondues</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En ordre</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titre du test</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Remarque - 6 questions au minimum, 300 au maximum (peut varier).</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Pourcentage de réponses justes</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Étape 1.  Saisissez le nom de l&apos;élève.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Étape 2.  Chargez le test.  (Fichier--&gt;Passer un test--&gt;Lecteur, dossier, test)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Étape 3.  Choisissez « En ordre » ou « Au hasard ».</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de la question</translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Agrandir le texte de la question</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Réduire le texte de la question</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Larger question subject</source>
        <translation>Agrandir le sujet de la question</translation>
    </message>
    <message>
        <source>Smaller question subject</source>
        <translation>Réduire le sujet de la question</translation>
    </message>
    <message>
        <source>Question subject</source>
        <translation>Sujet de la question</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Smaller answer text</source>
        <translation>Réduire le texte des réponses</translation>
    </message>
    <message>
        <source>Larger answer text</source>
        <translation>Agrandir le texte des réponses</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Choix 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Choix 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Choix 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Choix 4</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Texte du choix 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Texte du choix 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Texte du choix 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Texte du choix 4</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Commencer ou question suivante</translation>
    </message>
    <message>
        <source>Answer with the chosen choice</source>
        <translation>Répondre avec le choix fait</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>Passer un &amp;test</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Créer un test</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Co&amp;mbiner des tests</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The tall, narrow button that starts the test.</extracomment>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, right.</source>
        <translation>%1. Votre choix : %2, juste.</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, wrong. The right answer: %3.</source>
        <translation>%1. Votre choix : %2, faux. La bonne réponse : %3.</translation>
    </message>
    <message>
        <source>Dark &amp;Green Right Answer</source>
        <translation>Bonne réponse en &amp;vert foncé</translation>
    </message>
</context>
<context>
    <name>velmora::CheckFindings</name>
    <message>
        <source>ok</source>
        <extracomment>The checker&apos;s verdict on a test file: the program takes it.</extracomment>
        <translation>bon</translation>
    </message>
    <message>
        <source>ok with warnings</source>
        <extracomment>The checker&apos;s verdict on a test file.</extracomment>
        <translation>bon, avec des avertissements</translation>
    </message>
    <message>
        <source>cannot be taken as intended</source>
        <extracomment>The checker&apos;s verdict: the program takes the test, but reads its records out of step with its lines.</extracomment>
        <translation>ne peut pas être passé comme prévu</translation>
    </message>
    <message>
        <source>cannot be taken</source>
        <extracomment>The checker&apos;s verdict: the program does not take the test.</extracomment>
        <translation>ne peut pas être passé</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>remarque</translation>
    </message>
    <message>
        <source>separated by semicolons</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>séparé par des points-virgules</translation>
    </message>
    <message>
        <source>separated by tabs</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>séparé par des tabulations</translation>
    </message>
    <message>
        <source>test %1 without the number column</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>test %1 sans la colonne des numéros</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>aucun test</translation>
    </message>
    <message numerus="yes">
        <source>test %1, %2 question record(s), %3 used</source>
        <extracomment>%1 is the test&apos;s name in quotes, %2 the question records read, %3 those the program uses.</extracomment>
        <translation>
            <numerusform>test %1, enregistrements de questions : %2, utilisés : %3</numerusform>
            <numerusform>test %1, enregistrements de questions : %2, utilisés : %3</numerusform>
        </translation>
    </message>
    <message>
        <source>no question</source>
        <translation>aucune question</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of question numbers, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last number to those before it, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between question numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>question %1</source>
        <extracomment>%1 is one question&apos;s number.</extracomment>
        <translation>la question %1</translation>
    </message>
    <message>
        <source>questions %1</source>
        <extracomment>%1 lists question numbers, as in &quot;1 to 3, 7 and 9&quot;.</extracomment>
        <translation>les questions %1</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>; records stay out of step with the lines up to line %1</source>
        <extracomment>Goes on a sentence on records out of step with the file&apos;s lines.</extracomment>
        <translation> ; les enregistrements restent décalés par rapport aux lignes jusqu’à la ligne %1</translation>
    </message>
    <message>
        <source>; save the file as CSV separated by commas, or make a test of its columns with velmora-convert --from sheet</source>
        <extracomment>Goes on a sentence on a file separated by semicolons or tabs. Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation> ; enregistrez le fichier en CSV séparé par des virgules, ou faites un test de ses colonnes avec velmora-convert --from sheet</translation>
    </message>
    <message>
        <source>the file is empty: it is no test</source>
        <translation>le fichier est vide : ce n’est pas un test</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the file is no test</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>le premier champ est %1, et non &quot;BOT&quot; : le fichier n’est pas un test</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the program takes the file for no test, since letter case and spaces count</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>le premier champ est %1, et non &quot;BOT&quot; : le programme ne prend pas le fichier pour un test, car la casse et les espaces comptent</translation>
    </message>
    <message>
        <source>field %1 of this record is longer than %2 characters: the program keeps only its first %2</source>
        <extracomment>%1 is a field&apos;s number (1 to 4), %2 the most characters the program keeps.</extracomment>
        <translation>le champ %1 de cet enregistrement dépasse %2 caractères : le programme n’en garde que les %2 premiers</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break, which the results file cannot hold: the program writes the texts of each question unquoted on one line of it</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>le champ %1 de cet enregistrement contient un saut de ligne, que le fichier de résultats ne peut pas contenir : le programme y écrit les textes de chaque question sans guillemets sur une seule ligne</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>le champ %1 de cet enregistrement contient un saut de ligne</translation>
    </message>
    <message>
        <source>the text %1 after the closing quote of field %2 is dropped (a double quote inside a quoted field is written as two)</source>
        <extracomment>%1 is the text dropped, in quotes; %2 a field&apos;s number (1 to 4).</extracomment>
        <translation>le texte %1 après le guillemet fermant du champ %2 est ignoré (un guillemet à l’intérieur d’un champ entre guillemets s’écrit doublé)</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;EOT&quot;: this record is read as a question, not as the end of the questions</source>
        <extracomment>%1 is the field in quotes; &quot;EOT&quot;, the file&apos;s end record, is kept.</extracomment>
        <translation>le premier champ est %1, et non &quot;EOT&quot; : cet enregistrement est lu comme une question, pas comme la fin des questions</translation>
    </message>
    <message>
        <source>the first line is separated by semicolons, not commas: the program reads only commas as separators</source>
        <translation>la première ligne est séparée par des points-virgules, et non par des virgules : le programme ne lit que les virgules comme séparateurs</translation>
    </message>
    <message>
        <source>the first line is separated by tabs, not commas: the program reads only commas as separators</source>
        <translation>la première ligne est séparée par des tabulations, et non par des virgules : le programme ne lit que les virgules comme séparateurs</translation>
    </message>
    <message>
        <source>field %1 of the header is &quot;EOT&quot;: the questions end at the header itself, so the test has no questions</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>le champ %1 de l’en-tête est &quot;EOT&quot; : les questions s’arrêtent à l’en-tête même, le test n’a donc aucune question</translation>
    </message>
    <message>
        <source>the questions end at the end record</source>
        <translation>les questions s’arrêtent à l’enregistrement de fin</translation>
    </message>
    <message>
        <source>field %1 of this record is &quot;EOT&quot;: the questions end here, and this record is no question</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>le champ %1 de cet enregistrement est &quot;EOT&quot; : les questions s’arrêtent ici, et cet enregistrement n’est pas une question</translation>
    </message>
    <message>
        <source>the file ends inside this record, which is therefore no question</source>
        <translation>le fichier se termine au milieu de cet enregistrement, qui n’est donc pas une question</translation>
    </message>
    <message>
        <source>the file ends here without an end record (&quot;EOT&quot;,,,); the questions end with it</source>
        <extracomment>(&quot;EOT&quot;,,,) is the end record as the file holds it, kept.</extracomment>
        <translation>le fichier se termine ici sans enregistrement de fin (&quot;EOT&quot;,,,) ; les questions s’arrêtent avec lui</translation>
    </message>
    <message numerus="yes">
        <source>the text from here on (%1 line(s)) comes after the end of the questions and is never read</source>
        <extracomment>%1 is the number of lines.</extracomment>
        <translation>
            <numerusform>le texte à partir d’ici (%1 ligne) vient après la fin des questions et n’est jamais lu</numerusform>
            <numerusform>le texte à partir d’ici (%1 lignes) vient après la fin des questions et n’est jamais lu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the test has %1 question(s), fewer than %2: the program ends when the test is loaded</source>
        <extracomment>%1 is the test&apos;s questions, %2 the fewest a test needs.</extracomment>
        <translation>
            <numerusform>le test a %1 question, moins de %2 : le programme s’arrête au chargement du test</numerusform>
            <numerusform>le test a %1 questions, moins de %2 : le programme s’arrête au chargement du test</numerusform>
        </translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: question %2, from here on, is left out</source>
        <extracomment>%1 is the most questions the program uses, %2 the question left out.</extracomment>
        <translation>le programme n’utilise que les %1 premières questions : la question %2, à partir d’ici, est laissée de côté</translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: the %2 questions from here on (%3 to %4) are left out</source>
        <extracomment>%1 is the most questions the program uses, %2 how many are left out, %3 and %4 the first and last of them.</extracomment>
        <translation>le programme n’utilise que les %1 premières questions : les %2 questions à partir d’ici (%3 à %4) sont laissées de côté</translation>
    </message>
    <message>
        <source>the text is read as %1</source>
        <extracomment>%1 names a text encoding, such as UTF-8.</extracomment>
        <translation>le texte est lu en %1</translation>
    </message>
    <message numerus="yes">
        <source>too few different answers: %1 cannot be offered three wrong choices that differ from its (their) own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</source>
        <extracomment>%1 names the questions (&quot;questions 1 to 3&quot;), %2 is a number of answers.</extracomment>
        <translation>
            <numerusform>trop peu de réponses différentes : on ne peut pas proposer à %1 trois choix faux différents de sa propre réponse et entre eux (les réponses comptent %2 textes non vides différents) ; le programme s’arrête au chargement du test</numerusform>
            <numerusform>trop peu de réponses différentes : on ne peut pas proposer à %1 trois choix faux différents de leur propre réponse et entre eux (les réponses comptent %2 textes non vides différents) ; le programme s’arrête au chargement du test</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 have the same fluid part %2: the program records the answer of question %3, %4, as the correct answer of each of them</source>
        <extracomment>%1 names the questions (&quot;questions 2 and 5&quot;), %2 their fluid part in quotes, %3 the last of them and %4 its answer in quotes.</extracomment>
        <translation>%1 ont la même partie variable %2 : le programme enregistre la réponse de la question %3, %4, comme la bonne réponse de chacune</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: neither is offered it as a wrong choice</source>
        <extracomment>%1 names two questions (&quot;questions 2 and 5&quot;), %2 their answer in quotes.</extracomment>
        <translation>%1 ont la même réponse %2 : elle n’est proposée comme choix faux à aucune des deux</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: none is offered it as a wrong choice</source>
        <extracomment>%1 names three or more questions, %2 their answer in quotes.</extracomment>
        <translation>%1 ont la même réponse %2 : elle n’est proposée comme choix faux à aucune d’elles</translation>
    </message>
    <message>
        <source>line %1 holds fewer than four fields: this record takes its missing fields from line %2</source>
        <extracomment>%1 and %2 are line numbers.</extracomment>
        <translation>la ligne %1 contient moins de quatre champs : cet enregistrement prend ses champs manquants à la ligne %2</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields: this record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la ligne %1 contient plus de quatre champs : cet enregistrement commence après le quatrième</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields and those after the fourth are not all empty: the next record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>la ligne %1 contient plus de quatre champs et ceux après le quatrième ne sont pas tous vides : l’enregistrement suivant commence après le quatrième</translation>
    </message>
    <message>
        <source>the record of wrong answers names %1, which is the number of no question (the questions are 1 to %2)</source>
        <extracomment>%1 is the number the record gives, in quotes; %2 the number of questions.</extracomment>
        <translation>l’enregistrement de mauvaises réponses nomme %1, qui n’est le numéro d’aucune question (les questions vont de 1 à %2)</translation>
    </message>
    <message>
        <source>a second record of wrong answers for question %1</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>un second enregistrement de mauvaises réponses pour la question %1</translation>
    </message>
    <message>
        <source>the record of wrong answers for question %1 has an empty wrong answer (at least one, the given ones first)</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>l’enregistrement de mauvaises réponses de la question %1 a une mauvaise réponse vide (au moins une, celles données d’abord)</translation>
    </message>
    <message>
        <source>the wrong answer %1 of question %2 is its right answer</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>la mauvaise réponse %1 de la question %2 est sa bonne réponse</translation>
    </message>
    <message>
        <source>the wrong answer %1 is given twice for question %2</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>la mauvaise réponse %1 est donnée deux fois pour la question %2</translation>
    </message>
    <message>
        <source>this record of wrong answers is not one line of four fields</source>
        <translation>cet enregistrement de mauvaises réponses n’est pas une ligne de quatre champs</translation>
    </message>
    <message>
        <source>the file ends before the end of the wrong answers (&quot;EOW&quot;,,,): the block is cut</source>
        <extracomment>(&quot;EOW&quot;,,,) ends the wrong answers in the file, kept.</extracomment>
        <translation>le fichier se termine avant la fin des mauvaises réponses (&quot;EOW&quot;,,,) : le bloc est coupé</translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers of %1 question(s) follow the end record: each is offered its own, and draws only the ones it lacks</source>
        <extracomment>%1 is a number of questions.</extracomment>
        <translation>
            <numerusform>les mauvaises réponses de %1 question suivent l’enregistrement de fin : chacune se voit proposer les siennes, et ne tire que celles qui lui manquent</numerusform>
            <numerusform>les mauvaises réponses de %1 questions suivent l’enregistrement de fin : chacune se voit proposer les siennes, et ne tire que celles qui lui manquent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more flaws in the wrong answers</source>
        <extracomment>%1 is a number of flaws not listed.</extracomment>
        <translation>
            <numerusform>et %1 autre défaut dans les mauvaises réponses</numerusform>
            <numerusform>et %1 autres défauts dans les mauvaises réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers after the end record have %1 flaw(s): the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</source>
        <extracomment>%1 is a number of flaws.</extracomment>
        <translation>
            <numerusform>les mauvaises réponses après l’enregistrement de fin ont %1 défaut : le programme les laisse toutes de côté et tire les choix faux de chaque question des réponses des autres questions</numerusform>
            <numerusform>les mauvaises réponses après l’enregistrement de fin ont %1 défauts : le programme les laisse toutes de côté et tire les choix faux de chaque question des réponses des autres questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more like the one on line %2</source>
        <extracomment>%1 is a number of findings not listed, %2 a line number.</extracomment>
        <translation>
            <numerusform>et %1 autre comme celui de la ligne %2</numerusform>
            <numerusform>et %1 autres comme celui de la ligne %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the number column seems to be missing: every question line holds three fields, and the program reads four to a record (number, stationary part, fluid part, answer), so the records run across the lines</source>
        <translation>la colonne des numéros semble manquer : chaque ligne de question contient trois champs, et le programme en lit quatre par enregistrement (numéro, partie fixe, partie variable, réponse), si bien que les enregistrements chevauchent les lignes</translation>
    </message>
    <message>
        <source>the file looks like questions and answers in columns: velmora-convert --from sheet makes a test of it</source>
        <extracomment>Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>le fichier ressemble à des questions et réponses en colonnes : velmora-convert --from sheet en fait un test</translation>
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
            <numerusform>%1 et %2 autre</numerusform>
            <numerusform>%1 et %2 autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 is (are) empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</source>
        <extracomment>%1 lists line numbers.</extracomment>
        <translation>
            <numerusform>la ligne %1 est vide : le programme lit une ligne vide comme un champ vide, si bien que les enregistrements qui suivent sont décalés par rapport aux lignes</numerusform>
            <numerusform>les lignes %1 sont vides : le programme lit une ligne vide comme un champ vide, si bien que les enregistrements qui suivent sont décalés par rapport aux lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>the stationary part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>la partie fixe de la question %1 est vide</translation>
    </message>
    <message>
        <source>the stationary part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>la partie fixe de la question %1, %2, a un espace au début ou à la fin</translation>
    </message>
    <message>
        <source>the fluid part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>la partie variable de la question %1 est vide</translation>
    </message>
    <message>
        <source>the fluid part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>la partie variable de la question %1, %2, a un espace au début ou à la fin</translation>
    </message>
    <message>
        <source>the answer of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>la réponse de la question %1 est vide</translation>
    </message>
    <message>
        <source>the answer of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>la réponse de la question %1, %2, a un espace au début ou à la fin</translation>
    </message>
    <message>
        <source>the test name is empty</source>
        <translation>le nom du test est vide</translation>
    </message>
    <message>
        <source>the test name, %1, has a space at its start or end</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>le nom du test, %1, a un espace au début ou à la fin</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A file&apos;s name (%1), a line of it (%2) and a finding there (%3), as a compiler writes its messages.</extracomment>
        <translation>%1:%2 : %3</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReport</name>
    <message>
        <source>Class report</source>
        <translation>Rapport de la classe</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Analysé : %1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <translation>Test %1</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Moyenne %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Médiane %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>ÉT %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>Minimum %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>Maximum %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>ETM %</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Tentative</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Questions, de la plus difficile à la plus facile</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r item-total</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Mauvais choix</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>No attempt is chosen.</source>
        <translation>Aucune tentative n&apos;est retenue.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassWindow</name>
    <message>
        <source>Velmora Class Results</source>
        <translation>Résultats de la classe Velmora</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>Te&amp;sts</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Questi&amp;ons</source>
        <translation>Questi&amp;ons</translation>
    </message>
    <message>
        <source>&amp;Student</source>
        <translation>Élè&amp;ve</translation>
    </message>
    <message>
        <source>Reading the results folders...</source>
        <translation>Lecture des dossiers de résultats...</translation>
    </message>
    <message>
        <source>S&amp;ince</source>
        <translation>De&amp;puis</translation>
    </message>
    <message>
        <source>U&amp;ntil</source>
        <translation>&amp;Jusqu&apos;au</translation>
    </message>
    <message>
        <source>All attempts</source>
        <translation>Toutes les tentatives</translation>
    </message>
    <message>
        <source>First attempt</source>
        <translation>Première tentative</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Dernière tentative</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>Meilleure tentative</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu&apos;au</translation>
    </message>
    <message>
        <source>T&amp;est:</source>
        <translation>T&amp;est :</translation>
    </message>
    <message>
        <source>St&amp;udent:</source>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>&amp;Attempts:</source>
        <translation>&amp;Tentatives :</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;Imprimer le rapport...</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Enregistrer le rapport en P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Report as &amp;Web Page...</source>
        <translation>Enregistrer le rapport en page &amp;Web...</translation>
    </message>
    <message>
        <source>Export &amp;Attempts (CSV)...</source>
        <translation>Exporter les &amp;tentatives (CSV)...</translation>
    </message>
    <message>
        <source>Export &amp;Test Figures (CSV)...</source>
        <translation>Exporter les chiffres des t&amp;ests (CSV)...</translation>
    </message>
    <message>
        <source>Export Q&amp;uestion Figures (CSV)...</source>
        <translation>Exporter les chiffres des q&amp;uestions (CSV)...</translation>
    </message>
    <message>
        <source>Export Answer &amp;Matrix (CSV)...</source>
        <translation>Exporter la &amp;matrice des réponses (CSV)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Read Folders Again</source>
        <translation>&amp;Relire les dossiers</translation>
    </message>
    <message>
        <source>Open &amp;Student</source>
        <translation>Ouvrir l&apos;é&amp;lève</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>Open in &amp;Editor</source>
        <translation>Ouvrir dans l&apos;&amp;éditeur</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Attempts read: %1, from results files: %2</source>
        <translation>Tentatives lues : %1, depuis les fichiers de résultats : %2</translation>
    </message>
    <message>
        <source>the folder %1 is not there; it is watched until it returns</source>
        <translation>le dossier %1 est absent ; il est surveillé jusqu&apos;à son retour</translation>
    </message>
    <message>
        <source>Could not be read: %1, the first: %2: %3</source>
        <translation>Illisibles : %1, le premier : %2 : %3</translation>
    </message>
    <message>
        <source>Arrived in the last %1 minutes: %2</source>
        <translation>Arrivés ces %1 dernières minutes : %2</translation>
    </message>
    <message>
        <source>%1 lies in a results folder this window reads; choose another folder.</source>
        <translation>%1 se trouve dans un dossier de résultats que cette fenêtre lit ; choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Rapport de la classe</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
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
        <translation>Le rapport n&apos;a pas pu être fait : %1</translation>
    </message>
    <message>
        <source>Save Report as Web Page</source>
        <translation>Enregistrer le rapport en page web</translation>
    </message>
    <message>
        <source>class-report.html</source>
        <translation>class-report.html</translation>
    </message>
    <message>
        <source>Web pages (*.html *.xhtml)</source>
        <translation>Pages web (*.html *.xhtml)</translation>
    </message>
    <message>
        <source>Export Attempts</source>
        <translation>Exporter les tentatives</translation>
    </message>
    <message>
        <source>attempts.csv</source>
        <translation>attempts.csv</translation>
    </message>
    <message>
        <source>Export Test Figures</source>
        <translation>Exporter les chiffres des tests</translation>
    </message>
    <message>
        <source>tests.csv</source>
        <translation>tests.csv</translation>
    </message>
    <message>
        <source>Export Question Figures</source>
        <translation>Exporter les chiffres des questions</translation>
    </message>
    <message>
        <source>items.csv</source>
        <translation>items.csv</translation>
    </message>
    <message>
        <source>Export Answer Matrix</source>
        <translation>Exporter la matrice des réponses</translation>
    </message>
    <message>
        <source>matrix.csv</source>
        <translation>matrix.csv</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tableaux (*.csv)</translation>
    </message>
    <message>
        <source>Choose a question in the Questions tab first.</source>
        <translation>Choisissez d&apos;abord une question dans l&apos;onglet Questions.</translation>
    </message>
    <message>
        <source>No test file titled %1 holding this question was found in %2.</source>
        <translation>Aucun fichier de test intitulé %1 contenant cette question n&apos;a été trouvé dans %2.</translation>
    </message>
    <message>
        <source>The test editor %1 could not be started.</source>
        <translation>L&apos;éditeur de tests %1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Opened %1 at question %2 in the test editor.</source>
        <translation>%1 ouvert à la question %2 dans l&apos;éditeur de tests.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Tentative</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posées</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Moyenne %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Médiane %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>ÉT %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>Minimum %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>Maximum %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>ETM %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r item-total</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Mauvais choix</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Réponse choisie</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Choose a student in the class table and press Enter.</source>
        <translation>Choisissez un élève dans le tableau de la classe et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Answers of %1</source>
        <translation>Réponses de %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>velmora::Files</name>
    <message>
        <source>%1 is %2, not a regular file; it is left as it is</source>
        <translation>%1 est %2, et non un fichier ordinaire ; rien n’y est changé</translation>
    </message>
    <message>
        <source>the drive is not available</source>
        <translation>le lecteur n’est pas disponible</translation>
    </message>
    <message>
        <source>%1 was replaced by something else while it was being written</source>
        <translation>%1 a été remplacé par autre chose pendant son écriture</translation>
    </message>
    <message>
        <source>the bytes to write could not be made</source>
        <translation>les octets à écrire n’ont pas pu être produits</translation>
    </message>
    <message>
        <source>the file cannot be locked: %1</source>
        <translation>le fichier ne peut pas être verrouillé : %1</translation>
    </message>
    <message>
        <source>another program kept the file in use for more than %1 seconds</source>
        <translation>un autre programme a gardé le fichier en usage plus de %1 secondes</translation>
    </message>
    <message>
        <source>the file kept being replaced or removed while it was opened</source>
        <translation>le fichier n’a cessé d’être remplacé ou supprimé pendant son ouverture</translation>
    </message>
    <message>
        <source>no program is reading from the FIFO %1</source>
        <translation>aucun programme ne lit la FIFO %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the tests and results in: HOME is not set and the user database has no home folder for user %1</source>
        <translation>il n’y a pas de dossier personnel où garder les tests et les résultats : HOME n’est pas défini et la base des utilisateurs n’a pas de dossier personnel pour l’utilisateur %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the file name is too long: %1 bytes, where the file system allows %2</source>
        <translation>le nom du fichier est trop long : %1 octets, là où le système de fichiers en permet %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>there is no right to write in the folder %1</source>
        <translation>il n’y a pas le droit d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>there is no right to write to the file %1</source>
        <translation>il n’y a pas le droit d’écrire dans le fichier %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user made in a folder everyone may write to (user ID %2); it is not followed</source>
        <translation>%1 est un lien symbolique créé par un autre utilisateur dans un dossier où chacun peut écrire (identifiant %2) ; il n’est pas suivi</translation>
    </message>
    <message>
        <source>%1 is a FIFO that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 est une FIFO créée par un autre utilisateur dans un dossier où chacun peut écrire (identifiant %2) ; elle n’est pas utilisée</translation>
    </message>
    <message>
        <source>%1 is a file that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 est un fichier créé par un autre utilisateur dans un dossier où chacun peut écrire (identifiant %2) ; il n’est pas utilisé</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>rien</translation>
    </message>
    <message>
        <source>a file</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>neither a file nor a folder (a device or a socket)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ni un fichier ni un dossier (un périphérique ou une socket)</translation>
    </message>
</context>
<context>
    <name>velmora::ItemCharts</name>
    <message>
        <source>No figures.</source>
        <translation>Aucun chiffre.</translation>
    </message>
    <message>
        <source>Facility per question</source>
        <translation>Facilité par question</translation>
    </message>
    <message>
        <source>Wrong choices picked</source>
        <translation>Mauvais choix retenus</translation>
    </message>
    <message>
        <source>Wrong choice</source>
        <translation>Mauvais choix</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilité</translation>
    </message>
    <message>
        <source>Facility of the questions of %1, hardest first</source>
        <translation>Facilité des questions de %1, de la plus difficile à la plus facile</translation>
    </message>
    <message>
        <source>Its figures are in the table of questions.</source>
        <translation>Ses chiffres sont dans le tableau des questions.</translation>
    </message>
    <message>
        <source>Wrong choices picked on %1</source>
        <translation>Mauvais choix retenus pour %1</translation>
    </message>
    <message>
        <source>Its figures are in the table beside it.</source>
        <translation>Ses chiffres sont dans le tableau à côté.</translation>
    </message>
</context>
<context>
    <name>velmora::LookAgain</name>
    <message>
        <source>negative discrimination: stronger students got it wrong more often</source>
        <translation>discrimination négative : les élèves les plus forts se sont trompés plus souvent</translation>
    </message>
    <message>
        <source>discrimination near zero</source>
        <translation>discrimination proche de zéro</translation>
    </message>
    <message>
        <source>very easy (facility above 0.9)</source>
        <translation>très facile (facilité au-dessus de 0,9)</translation>
    </message>
    <message>
        <source>very hard (facility below 0.2)</source>
        <translation>très difficile (facilité en dessous de 0,2)</translation>
    </message>
</context>
<context>
    <name>velmora::QuestionTableModel</name>
    <message>
        <source>Stationary</source>
        <translation>Partie fixe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Modifier la cellule</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Changer le titre</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation>Insérer des lignes</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>Supprimer les lignes</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation>Effacer les cellules</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Mauvaise réponse 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Mauvaise réponse 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Mauvaise réponse 3</translation>
    </message>
</context>
<context>
    <name>velmora::ResultsReading</name>
    <message>
        <source>passed over: %1</source>
        <translation>ignoré : %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>ne peut pas être lu : permission refusée</translation>
    </message>
    <message>
        <source>the next BOR record, on line %1</source>
        <translation>l’enregistrement BOR suivant, à la ligne %1</translation>
    </message>
    <message>
        <source>a line outside the BOR..EOR blocks, left out</source>
        <translation>une ligne hors des blocs BOR..EOR, laissée de côté</translation>
    </message>
    <message>
        <source>the next BOR record comes first</source>
        <translation>l’arrivée de l’enregistrement BOR suivant</translation>
    </message>
    <message>
        <source>no results file: its first line is no BOR record</source>
        <translation>pas un fichier de résultats : sa première ligne n’est pas un enregistrement BOR</translation>
    </message>
    <message>
        <source>a line too long to be a results line; the block is left out</source>
        <translation>une ligne trop longue pour une ligne de résultats ; le bloc est laissé de côté</translation>
    </message>
    <message>
        <source>the header line of the block is missing or changed</source>
        <translation>la ligne d’en-tête du bloc manque ou a été modifiée</translation>
    </message>
    <message>
        <source>the BOR record does not give score, student, time and test; the block is left out</source>
        <translation>l’enregistrement BOR ne donne pas le score, l’élève, l’heure et le test ; le bloc est laissé de côté</translation>
    </message>
    <message>
        <source>a comma in the student&apos;s name or the test&apos;s title, and no single time stamp to tell them apart; the block is left out</source>
        <translation>une virgule dans le nom de l’élève ou le titre du test, et pas d’horodatage unique pour les distinguer ; le bloc est laissé de côté</translation>
    </message>
    <message>
        <source>no question line %1 (number, result and eight texts); the block is left out</source>
        <translation>pas de ligne de question %1 (numéro, résultat et huit textes) ; le bloc est laissé de côté</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more ways than are tried; it counts for the score only</source>
        <translation>question %1 : un texte contient une virgule et la ligne se découpe de plus de façons qu’il n’en est essayé ; elle ne compte que pour le score</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more than one way; it counts for the score only</source>
        <translation>question %1 : un texte contient une virgule et la ligne se découpe de plus d’une façon ; elle ne compte que pour le score</translation>
    </message>
    <message>
        <source>a block without questions, left out</source>
        <translation>un bloc sans questions, laissé de côté</translation>
    </message>
    <message>
        <source>a block cut off: no EOR record before %1; left out</source>
        <translation>un bloc interrompu : pas d’enregistrement EOR avant %1 ; laissé de côté</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>la fin du fichier</translation>
    </message>
    <message>
        <source>no results file: it is empty</source>
        <translation>pas un fichier de résultats : il est vide</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>ne peut pas être lu jusqu’au bout : %1</translation>
    </message>
</context>
<context>
    <name>velmora::TestEditor</name>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titre du test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>&amp;Checker findings:</source>
        <translation>&amp;Constats du vérificateur :</translation>
    </message>
    <message>
        <source>Checker verdict</source>
        <translation>Verdict du vérificateur</translation>
    </message>
    <message>
        <source>Checker findings</source>
        <translation>Constats du vérificateur</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Re&amp;chercher :</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation>Annuler (%1)</translation>
    </message>
    <message>
        <source>Redo (%1)</source>
        <translation>Rétablir (%1)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste as &amp;New Rows</source>
        <translation>Coller en &amp;nouvelles lignes</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Occurrence &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>Insert Row &amp;Above</source>
        <translation>Insérer une ligne au-&amp;dessus</translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation>Insérer une ligne en dess&amp;ous</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>&amp;Supprimer les lignes</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Des&amp;cendre</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] — Velmora Test Editor</source>
        <translation>%1[*] — Éditeur de tests Velmora</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>%n ligne copiée</numerusform>
            <numerusform>%n lignes copiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation>
            <numerusform>%n ligne collée ; les cellules à droite de la colonne Réponse ont été ignorées</numerusform>
            <numerusform>%n lignes collées ; les cellules à droite de la colonne Réponse ont été ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell holds “%1”</source>
        <translation>Aucune cellule ne contient « %1 »</translation>
    </message>
    <message>
        <source>Found in question %1</source>
        <translation>Trouvé dans la question %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Velmora Test Editor</source>
        <translation>Éditeur de tests Velmora</translation>
    </message>
    <message>
        <source>The test %1 has changes that are not saved.</source>
        <translation>Le test %1 a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them before starting a new test?</source>
        <translation>Les enregistrer avant de commencer un nouveau test ?</translation>
    </message>
    <message>
        <source>Save them before opening another test?</source>
        <translation>Les enregistrer avant d&apos;ouvrir un autre test ?</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Ouvrir un test</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n&apos;a pas pu être ouvert : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation>
            <numerusform>%n question ouverte depuis %1</numerusform>
            <numerusform>%n questions ouvertes depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>; the text from line %1 on comes after the end record and is no part of the test</source>
        <translation> ; le texte à partir de la ligne %1 vient après l&apos;enregistrement de fin et ne fait pas partie du test</translation>
    </message>
    <message>
        <source>%1 was read as %2. Its wrong answers are not kept: the program draws each question&apos;s choices from the other questions&apos; answers.</source>
        <translation>%1 a été lu comme %2. Ses mauvaises réponses ne sont pas conservées : le programme tire les choix de chaque question des réponses des autres questions.</translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation>
            <numerusform>

%n question n&apos;a pas pu être reprise :</numerusform>
            <numerusform>

%n questions n&apos;ont pas pu être reprises :</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 de plus</translation>
    </message>
    <message>
        <source>

Of the questions taken, to look at:</source>
        <translation>

À voir, parmi les questions reprises :</translation>
    </message>
    <message>
        <source>The test %1 would be saved as: %2</source>
        <translation>%1, enregistré comme test : %2</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1 (question %2): %3</source>
        <translation>Dans le test tel qu’il serait enregistré, ligne %1 (question %2) : %3</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1: %2</source>
        <translation>Dans le test tel qu’il serait enregistré, ligne %1 : %2</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Enregistrer le test sous</translation>
    </message>
    <message>
        <source>Velmora would not take this test as it stands: %1.</source>
        <translation>Velmora ne prendrait pas ce test en l&apos;état : %1.</translation>
    </message>
    <message>
        <source>The checker&apos;s findings beside the table say why. Save it all the same?</source>
        <translation>Les constats du vérificateur, à côté du tableau, disent pourquoi. L&apos;enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened here.</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture ici.</translation>
    </message>
    <message>
        <source>Saving writes over those changes. Save As writes this test to another file.</source>
        <translation>Enregistrer écrase ces modifications. Enregistrer sous écrit ce test dans un autre fichier.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>%1 holds text from line %2 on, after its end record, which is no part of the test.</source>
        <translation>%1 contient du texte à partir de la ligne %2, après son enregistrement de fin, qui ne fait pas partie du test.</translation>
    </message>
    <message>
        <source>Saving leaves that text out. Save all the same?</source>
        <translation>L&apos;enregistrement laisse ce texte de côté. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your changes are kept; save again once the problem is fixed, or save as another file.</source>
        <translation>Le test n&apos;a pas pu être enregistré sous %1 : %2.

Vos modifications sont conservées ; enregistrez de nouveau une fois le problème résolu, ou enregistrez sous un autre fichier.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation>
            <numerusform>%n question enregistrée sous %1</numerusform>
            <numerusform>%n questions enregistrées sous %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Les enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>Save them before the session ends?</source>
        <translation>Les enregistrer avant la fin de la session ?</translation>
    </message>
    <message>
        <source>velmora-editor cannot start: %1</source>
        <translation>velmora-editor ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;All files (*)</source>
        <translation>Tests et banques de questions (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Feuilles (*.csv *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>GIFT question banks (*.gift)</source>
        <translation>Banques de questions GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Aiken question banks (*.txt)</source>
        <translation>Banques de questions Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Moodle XML question banks (*.xml)</source>
        <translation>Banques de questions Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Sheets of questions and answers (*.tsv)</source>
        <translation>Feuilles de questions et réponses (*.tsv)</translation>
    </message>
    <message>
        <source>The test cannot be saved as %1: %2.</source>
        <translation>Le test ne peut pas être enregistré sous %1 : %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.</source>
        <translation>Le test n&apos;a pas pu être enregistré sous %1 : %2.</translation>
    </message>
    <message>
        <source>Saved %1 questions as %2 in %3.</source>
        <translation>%1 questions enregistrées en %2 dans %3.</translation>
    </message>
    <message>
        <source>Each question&apos;s three wrong answers were drawn from the other questions&apos; answers.</source>
        <translation>Les trois mauvaises réponses de chaque question ont été tirées des réponses des autres questions.</translation>
    </message>
    <message>
        <source>Editing %1: %2</source>
        <translation>Modification de %1 : %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>%1: question %2: %3</source>
        <translation>%1 : question %2 : %3</translation>
    </message>
    <message>
        <source>Each question&apos;s own wrong answers were written, and those it lacks drawn from the other questions&apos; answers.</source>
        <translation>Les mauvaises réponses propres à chaque question ont été écrites, et celles qui lui manquent tirées des réponses des autres questions.</translation>
    </message>
    <message>
        <source>File Tools</source>
        <extracomment>The names of the tool bars, in the menu that shows or hides them.</extracomment>
        <translation>Outils de fichier</translation>
    </message>
    <message>
        <source>Undo Tools</source>
        <translation>Outils d’annulation</translation>
    </message>
    <message>
        <source>Clipboard Tools</source>
        <translation>Outils du presse-papiers</translation>
    </message>
    <message>
        <source>Row Tools</source>
        <translation>Outils de lignes</translation>
    </message>
    <message>
        <source>Find Tools</source>
        <translation>Outils de recherche</translation>
    </message>
</context>
</TS>
