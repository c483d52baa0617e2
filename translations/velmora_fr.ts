<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About the Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:  The Velmora developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to this program!  If you find it useful please consider a donation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the subject line put:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From that email I will respond with an address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks in advance for any support offered!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another?</source>
        <extracomment>The button that starts another combination once one is written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no longer a test file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test %1 cannot be combined: %2.

Nothing was written. Remove it from the list and press Load again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The combined test %1 could not be written: %2.

Your list of tests is kept; press Load again once the file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Velmora cannot start: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestCreator</name>
    <message>
        <source>Test Creator for Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Part of Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid Part of Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your questions are kept. Press DONE again once the problem is fixed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>S E L E C T</source>
        <extracomment>The tall, narrow answer button: its letters are spaced so that each word wraps onto a line of its own and the caption reads down the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>The answer button once a choice is picked: pressing it gives the answer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The score shown beside the question: the percent and its sign.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The tall, narrow button that shows the next question.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test complete: %1 of %2 right, %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>result</comment>
        <extracomment>What a screen reader says after a right answer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be saved to
%1

Reason: %2.

Retry writes them again (for instance once the disk has room), Save As... writes them to a file you choose, Discard drops them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger question subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller question subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller answer text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger answer text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer with the chosen choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The tall, narrow button that starts the test.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Your choice: %2, right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Your choice: %2, wrong. The right answer: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::QuestionTableModel</name>
    <message>
        <source>Stationary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::TestEditor</name>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Checker findings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checker verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checker findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste as &amp;New Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row &amp;Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Velmora Test Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No cell holds “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Test Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test %1 has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before starting a new test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before opening another test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; the text from line %1 on comes after the end record and is no part of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was read as %2. Its wrong answers are not kept: the program draws each question&apos;s choices from the other questions&apos; answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora would not take this test as it stands: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checker&apos;s findings beside the table say why. Save it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving writes over those changes. Save As writes this test to another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds text from line %2 on, after its end record, which is no part of the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving leaves that text out. Save all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your changes are kept; save again once the problem is fixed, or save as another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before the session ends?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velmora-editor cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
