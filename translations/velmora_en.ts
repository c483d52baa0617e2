<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CombineTests</name>
    <message numerus="yes">
        <source>%n question(s) written into %1.</source>
        <translation>
            <numerusform>%n question written into %1.</numerusform>
            <numerusform>%n questions written into %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combined from %n test(s).</source>
        <translation>
            <numerusform>Combined from %n test.</numerusform>
            <numerusform>Combined from %n tests.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 added: %n test(s) in the list</source>
        <translation>
            <numerusform>%1 added: %n test in the list</numerusform>
            <numerusform>%1 added: %n tests in the list</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestCreator</name>
    <message numerus="yes">
        <source>The test &quot;%1&quot; with %n question(s) was saved as %2.</source>
        <translation>
            <numerusform>The test &quot;%1&quot; with %n question was saved as %2.</numerusform>
            <numerusform>The test &quot;%1&quot; with %n questions was saved as %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::CheckFindings</name>
    <message numerus="yes">
        <source>test %1, %2 question record(s), %3 used</source>
        <extracomment>%1 is the test&apos;s name in quotes, %2 the question records read, %3 those the program uses.</extracomment>
        <translation>
            <numerusform>test %1, %2 question record, %3 used</numerusform>
            <numerusform>test %1, %2 question records, %3 used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the text from here on (%1 line(s)) comes after the end of the questions and is never read</source>
        <extracomment>%1 is the number of lines.</extracomment>
        <translation>
            <numerusform>the text from here on (%1 line) comes after the end of the questions and is never read</numerusform>
            <numerusform>the text from here on (%1 lines) comes after the end of the questions and is never read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the test has %1 question(s), fewer than %2: the program ends when the test is loaded</source>
        <extracomment>%1 is the test&apos;s questions, %2 the fewest a test needs.</extracomment>
        <translation>
            <numerusform>the test has %1 question, fewer than %2: the program ends when the test is loaded</numerusform>
            <numerusform>the test has %1 questions, fewer than %2: the program ends when the test is loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>too few different answers: %1 cannot be offered three wrong choices that differ from its (their) own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</source>
        <extracomment>%1 names the questions (&quot;questions 1 to 3&quot;), %2 is a number of answers.</extracomment>
        <translation>
            <numerusform>too few different answers: %1 cannot be offered three wrong choices that differ from its own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</numerusform>
            <numerusform>too few different answers: %1 cannot be offered three wrong choices that differ from their own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers of %1 question(s) follow the end record: each is offered its own, and draws only the ones it lacks</source>
        <extracomment>%1 is a number of questions.</extracomment>
        <translation>
            <numerusform>the wrong answers of %1 question follow the end record: each is offered its own, and draws only the ones it lacks</numerusform>
            <numerusform>the wrong answers of %1 questions follow the end record: each is offered its own, and draws only the ones it lacks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more flaws in the wrong answers</source>
        <extracomment>%1 is a number of flaws not listed.</extracomment>
        <translation>
            <numerusform>and %1 more flaws in the wrong answers</numerusform>
            <numerusform>and %1 more flaws in the wrong answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers after the end record have %1 flaw(s): the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</source>
        <extracomment>%1 is a number of flaws.</extracomment>
        <translation>
            <numerusform>the wrong answers after the end record have %1 flaw: the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</numerusform>
            <numerusform>the wrong answers after the end record have %1 flaws: the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more like the one on line %2</source>
        <extracomment>%1 is a number of findings not listed, %2 a line number.</extracomment>
        <translation>
            <numerusform>and %1 more like the one on line %2</numerusform>
            <numerusform>and %1 more like the one on line %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 more</source>
        <extracomment>%1 lists line numbers, %2 is how many more there are.</extracomment>
        <translation>
            <numerusform>%1 and %2 more</numerusform>
            <numerusform>%1 and %2 more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 is (are) empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</source>
        <extracomment>%1 lists line numbers.</extracomment>
        <translation>
            <numerusform>line %1 is empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</numerusform>
            <numerusform>lines %1 are empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::TestEditor</name>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>Copied %n row</numerusform>
            <numerusform>Copied %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation>
            <numerusform>Pasted %n rows; the cells right of the Answer column were left out</numerusform>
            <numerusform>Pasted %n rows; the cells right of the Answer column were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation>
            <numerusform>Opened %n question from %1</numerusform>
            <numerusform>Opened %n questions from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation>
            <numerusform>

%n question could not be taken:</numerusform>
            <numerusform>

%n questions could not be taken:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation>
            <numerusform>Saved %n question as %1</numerusform>
            <numerusform>Saved %n questions as %1</numerusform>
        </translation>
    </message>
</context>
</TS>
