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
