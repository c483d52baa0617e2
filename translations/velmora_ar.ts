<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>About</name>
    <message>
        <source>About the Author</source>
        <translation>عن المؤلف</translation>
    </message>
    <message>
        <source>Author:  The Velmora developers</source>
        <translation>المؤلف:  فريق Velmora</translation>
    </message>
    <message>
        <source>Welcome to this program!  If you find it useful please consider a donation.</source>
        <translation>مرحبًا بك في هذا البرنامج!  إن وجدته مفيدًا فنرجو أن تفكر في التبرع.</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>البريد:</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>In the subject line put:</source>
        <translation>اكتب في سطر الموضوع:</translation>
    </message>
    <message>
        <source>Donation</source>
        <translation>تبرع</translation>
    </message>
    <message>
        <source>Subject line</source>
        <translation>سطر الموضوع</translation>
    </message>
    <message>
        <source>From that email I will respond with an address.</source>
        <translation>سأرد على تلك الرسالة بعنوان.</translation>
    </message>
    <message>
        <source>Thanks in advance for any support offered!</source>
        <translation>شكرًا مقدمًا على أي دعم تقدمه!</translation>
    </message>
</context>
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>دمج الاختبارات</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>الاسم الجديد</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( يُحفظ في المجلد &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( محارف غير مسموح بها:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>اسم الاختبار الجديد</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>مجموع الأسئلة:</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>مجموع الأسئلة</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>إزالة المحدد</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>الاختبارات المراد دمجها</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>ملفات الاختبارات (*.csv)</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Another?</source>
        <extracomment>The button that starts another combination once one is written.</extracomment>
        <translation>دمج آخر؟</translation>
    </message>
    <message>
        <source>it is no longer a test file</source>
        <translation>لم يعد ملف اختبار</translation>
    </message>
    <message>
        <source>The test %1 cannot be combined: %2.

Nothing was written. Remove it from the list and press Load again.</source>
        <translation>لا يمكن دمج الاختبار %1: %2.

لم يُكتب شيء. أزِله من القائمة واضغط «تحميل» مرة أخرى.</translation>
    </message>
    <message>
        <source>The combined test %1 could not be written: %2.

Your list of tests is kept; press Load again once the file can be written.</source>
        <translation>تعذرت كتابة الاختبار المدمج %1: %2.

قائمة اختباراتك محفوظة؛ اضغط «تحميل» مرة أخرى حين يمكن كتابة الملف.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written into %1.</source>
        <translation>
            <numerusform>كُتب %n سؤال في %1.</numerusform>
            <numerusform>كُتب %n سؤال في %1.</numerusform>
            <numerusform>كُتب %n سؤالان في %1.</numerusform>
            <numerusform>كُتبت %n أسئلة في %1.</numerusform>
            <numerusform>كُتب %n سؤالًا في %1.</numerusform>
            <numerusform>كُتب %n سؤال في %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combined from %n test(s).</source>
        <translation>
            <numerusform>مدمج من %n اختبار.</numerusform>
            <numerusform>مدمج من %n اختبار.</numerusform>
            <numerusform>مدمج من %n اختبارين.</numerusform>
            <numerusform>مدمج من %n اختبارات.</numerusform>
            <numerusform>مدمج من %n اختبارًا.</numerusform>
            <numerusform>مدمج من %n اختبار.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 to close, %2 to combine again.</source>
        <translation>اضغط %1 للإغلاق، و%2 للدمج مرة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>%1 added: %n test(s) in the list</source>
        <translation>
            <numerusform>أُضيف %1: %n اختبار في القائمة</numerusform>
            <numerusform>أُضيف %1: %n اختبار في القائمة</numerusform>
            <numerusform>أُضيف %1: %n اختباران في القائمة</numerusform>
            <numerusform>أُضيف %1: %n اختبارات في القائمة</numerusform>
            <numerusform>أُضيف %1: %n اختبارًا في القائمة</numerusform>
            <numerusform>أُضيف %1: %n اختبار في القائمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>حفظ النتائج باسم</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>النتائج (*.csv);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1، المستوى %2</translation>
    </message>
    <message>
        <source>%1, open folder</source>
        <translation>%1، مجلد مفتوح</translation>
    </message>
</context>
<context>
    <name>ImportReasons</name>
    <message>
        <source>%1; the question of line %2 is left out</source>
        <comment>%1 is why, said of another line</comment>
        <translation>%1؛ يُستبعد السؤال الذي في السطر %2</translation>
    </message>
    <message>
        <source>the question has fewer than two choices (&quot;A. ...&quot;)</source>
        <translation>للسؤال أقل من خيارين (&quot;A. ...&quot;)</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice letter</source>
        <translation>لا يذكر سطر ANSWER حرف أي خيار</translation>
    </message>
    <message>
        <source>several right answers (%1)</source>
        <comment>%1: the letters the ANSWER line names</comment>
        <translation>عدة إجابات صحيحة (%1)</translation>
    </message>
    <message>
        <source>the ANSWER %1 is none of the choices</source>
        <translation>ANSWER %1 لا يطابق أيًّا من الخيارات</translation>
    </message>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>سطر ANSWER بلا سؤال</translation>
    </message>
    <message>
        <source>the choice %1 is given twice</source>
        <translation>الخيار %1 مذكور مرتين</translation>
    </message>
    <message>
        <source>the question has no ANSWER line before the next question (line %1)</source>
        <translation>ليس للسؤال سطر ANSWER قبل السؤال التالي (السطر %1)</translation>
    </message>
    <message>
        <source>the line is neither a choice (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>السطر ليس خيارًا (&quot;A. ...&quot;) ولا سطر ANSWER</translation>
    </message>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>ليس للسؤال سطر ANSWER</translation>
    </message>
    <message>
        <source>an essay question (no answers)</source>
        <translation>سؤال مقالي (بلا إجابات)</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>سؤال عددي</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>سؤال صح/خطأ</translation>
    </message>
    <message>
        <source>the answers do not start with &quot;=&quot; or &quot;~&quot;</source>
        <translation>لا تبدأ الإجابات بـ &quot;=&quot; أو &quot;~&quot;</translation>
    </message>
    <message>
        <source>a matching question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>سؤال مطابقة</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>عدة إجابات صحيحة</translation>
    </message>
    <message>
        <source>a short answer with several accepted answers</source>
        <translation>إجابة قصيرة تُقبل لها عدة إجابات</translation>
    </message>
    <message>
        <source>several right answers, each of partial credit</source>
        <translation>عدة إجابات صحيحة، لكل منها جزء من الدرجة</translation>
    </message>
    <message>
        <source>no answer of full credit, only one of partial credit</source>
        <translation>لا إجابة بالدرجة الكاملة، بل واحدة فقط بجزء من الدرجة</translation>
    </message>
    <message>
        <source>no right answer (&quot;=&quot;)</source>
        <translation>لا إجابة صحيحة (&quot;=&quot;)</translation>
    </message>
    <message>
        <source>the title&apos;s &quot;::&quot; is not closed</source>
        <translation>علامة &quot;::&quot; الخاصة بالعنوان غير مغلقة</translation>
    </message>
    <message>
        <source>no answers in braces: a description, not a question</source>
        <translation>لا إجابات بين الأقواس المعقوصة: وصف وليس سؤالًا</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the answers is not closed</source>
        <translation>القوس &quot;{&quot; الخاص بالإجابات غير مغلق</translation>
    </message>
    <message>
        <source>a &quot;{&quot; inside the answers (written \{ as text)</source>
        <translation>قوس &quot;{&quot; داخل الإجابات (يُكتب \{ إذا كان نصًّا)</translation>
    </message>
    <message>
        <source>the question of line %1 follows it without a blank line between them; GIFT parts questions by blank lines</source>
        <translation>يليه السؤال الذي في السطر %1 بلا سطر فارغ بينهما؛ يفصل GIFT بين الأسئلة بأسطر فارغة</translation>
    </message>
    <message>
        <source>several answer blocks: an embedded-answers question</source>
        <translation>عدة كتل إجابات: سؤال بإجابات مضمّنة</translation>
    </message>
    <message>
        <source>held in the file</source>
        <comment>a picture without a name, in: the picture %1 is not shown</comment>
        <translation>المضمّنة في الملف</translation>
    </message>
    <message>
        <source>its HTML nests elements more than %1 deep; it is not read</source>
        <translation>يتداخل فيه HTML بعمق يزيد على %1 مستوى؛ فلا يُقرأ</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>سؤال مقالي</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>وصف وليس سؤالًا</translation>
    </message>
    <message>
        <source>an embedded-answers (Cloze) question</source>
        <translation>سؤال بإجابات مضمّنة (Cloze)</translation>
    </message>
    <message>
        <source>a question of type &quot;%1&quot;</source>
        <translation>سؤال من النوع &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no answer of fraction 100</source>
        <translation>لا إجابة قيمة fraction فيها 100</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>ليس للسؤال نص</translation>
    </message>
    <message>
        <source>the question has no right answer</source>
        <translation>ليس للسؤال إجابة صحيحة</translation>
    </message>
    <message>
        <source>a text that is exactly &quot;EOT&quot; would end the test there</source>
        <translation>نص هو &quot;EOT&quot; بالضبط سيُنهي الاختبار عنده</translation>
    </message>
    <message>
        <source>the TeX %1 is kept as written; the program shows it as it stands, not as a formula</source>
        <translation>يُبقى TeX %1 كما كُتب؛ يعرضه البرنامج كما هو، لا في صورة معادلة</translation>
    </message>
    <message>
        <source>the question has %1 different wrong answers; the first %2 are kept: %3</source>
        <translation>للسؤال إجابات خاطئة مختلفة عددها %1؛ يُبقى منها الأول وعددها %2: %3</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; one answer of partial credit counted as wrong</source>
        <translation>تُعدّ الإجابة ذات الدرجة الكاملة هي الصحيحة؛ وتُحسب إجابة واحدة ذات جزء من الدرجة خاطئة</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; %1 answers of partial credit counted as wrong</source>
        <translation>تُعدّ الإجابة ذات الدرجة الكاملة هي الصحيحة؛ وتُحسب الإجابات ذات جزء من الدرجة خاطئة، وعددها %1</translation>
    </message>
    <message>
        <source>the picture %1 is not shown; the question may need it</source>
        <translation>الصورة %1 لا تُعرض؛ وقد يحتاج إليها السؤال</translation>
    </message>
    <message>
        <source>the row holds %1 cells, not %2</source>
        <translation>عدد خلايا الصف %1 وليس %2</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>تحميل ملف اختبار</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>ملفات الاختبارات (*.csv)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Velmora cannot start: %1.</source>
        <translation>لا يمكن تشغيل Velmora: %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TestCreator</name>
    <message>
        <source>Test Creator for Velmora</source>
        <translation>منشئ الاختبارات لـ Velmora</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>٦ أسئلة على الأقل، و٣٠٠ سؤال على الأكثر (قد يختلف ذلك).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>ستُستبدل علامات الاقتباس المزدوجة (&quot;) بالمفردة (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( يُحفظ في المجلد &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>اسم الاختبار - محارف غير مسموح بها:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>اسم الاختبار</translation>
    </message>
    <message>
        <source>Stationary Part of Question</source>
        <translation>الجزء الثابت من السؤال</translation>
    </message>
    <message>
        <source>Fluid Part of Question</source>
        <translation>الجزء المتغير من السؤال</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(عاصمة : )</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>إعادة الاستخدام</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(ألاباما)</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>رقم السؤال</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>الجزء الثابت من السؤال</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>الجزء المتغير من السؤال</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(مونتغمري)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>المُدخلات</translation>
    </message>
    <message>
        <source>Stored numbers</source>
        <translation>الأرقام المحفوظة</translation>
    </message>
    <message>
        <source>Stored stationary parts</source>
        <translation>الأجزاء الثابتة المحفوظة</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>الأجزاء المتغيرة المحفوظة</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>الإجابات المحفوظة</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>&amp;دمج الاختبارات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your questions are kept. Press DONE again once the problem is fixed.</source>
        <translation>تعذر حفظ الاختبار باسم %1: %2.

أسئلتك محفوظة. اضغط «تم» مرة أخرى بعد حل المشكلة.</translation>
    </message>
    <message>
        <source>Question %1 stored: %2 %3, answer %4.</source>
        <translation>حُفظ السؤال %1: %2 %3، الإجابة %4.</translation>
    </message>
    <message>
        <source>Question %1: %2.</source>
        <translation>السؤال %1: %2.</translation>
    </message>
    <message>
        <source>type its fluid part</source>
        <translation>اكتب جزأه المتغير</translation>
    </message>
    <message>
        <source>type its stationary part</source>
        <translation>اكتب جزأه الثابت</translation>
    </message>
    <message numerus="yes">
        <source>The test &quot;%1&quot; with %n question(s) was saved as %2.</source>
        <translation>
            <numerusform>حُفظ الاختبار &quot;%1&quot; ذو %n سؤال باسم %2.</numerusform>
            <numerusform>حُفظ الاختبار &quot;%1&quot; ذو %n سؤال باسم %2.</numerusform>
            <numerusform>حُفظ الاختبار &quot;%1&quot; ذو %n سؤالين باسم %2.</numerusform>
            <numerusform>حُفظ الاختبار &quot;%1&quot; ذو %n أسئلة باسم %2.</numerusform>
            <numerusform>حُفظ الاختبار &quot;%1&quot; ذو %n سؤالًا باسم %2.</numerusform>
            <numerusform>حُفظ الاختبار &quot;%1&quot; ذو %n سؤال باسم %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name typed, &quot;%1&quot;, is saved without its spaces and the characters a file name cannot hold (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>يُحفظ الاسم المكتوب، &quot;%1&quot;، دون مسافاته ودون الأحرف التي لا يقبلها اسم الملف (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>تعذرت قراءة الملف حتى نهايته</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>S E L E C T</source>
        <extracomment>The tall, narrow answer button: its letters are spaced so that each word wraps onto a line of its own and the caption reads down the button.</extracomment>
        <translation>ا خ ت ر</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>The answer button once a choice is picked: pressing it gives the answer.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The score shown beside the question: the percent and its sign.</extracomment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The tall, narrow button that shows the next question.</extracomment>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Test complete: %1 of %2 right, %3 %</source>
        <translation>انتهى الاختبار: %1 من %2 صحيحة، %3٪</translation>
    </message>
    <message>
        <source>, your choice</source>
        <translation>، اختيارك</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <translation>، الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>الخيار %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choice %1 text</source>
        <translation>نص الخيار %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>السؤال %1 من %2: %3</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>result</comment>
        <extracomment>What a screen reader says after a right answer.</extracomment>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>خطأ، الإجابة هي %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1

Reason: %2.

Retry writes them again (for instance once the disk has room), Save As... writes them to a file you choose, Discard drops them.</source>
        <translation>تعذر حفظ النتائج في
%1

السبب: %2.

«إعادة المحاولة» تكتبها من جديد (مثلًا حين تتوفر مساحة على القرص)، و«حفظ باسم...» تكتبها في ملف تختاره، و«تجاهل» تتخلى عنها.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>صحيحة</translation>
    </message>
    <message>
        <source>Answers correct</source>
        <translation>الإجابات الصحيحة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>الأسئلة المجابة</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>بالترتيب</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>عنوان الاختبار</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>ملاحظة - ٦ أسئلة على الأقل، و٣٠٠ سؤال على الأكثر (قد يختلف ذلك).</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>النسبة المئوية للإجابات الصحيحة</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>الخطوة ١.  اكتب اسم الطالب.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>الخطوة ٢.  حمّل الاختبار.  (ملف &lt;-- أداء اختبار &lt;-- اختر المحرك والمجلد والاختبار)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>الخطوة ٣.  اختر «بالترتيب» أو «عشوائي».</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>رقم السؤال</translation>
    </message>
    <message>
        <source>of</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>عدد الأسئلة</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>تكبير نص السؤال</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>تصغير نص السؤال</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Larger question subject</source>
        <translation>تكبير موضوع السؤال</translation>
    </message>
    <message>
        <source>Smaller question subject</source>
        <translation>تصغير موضوع السؤال</translation>
    </message>
    <message>
        <source>Question subject</source>
        <translation>موضوع السؤال</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>السؤال السابق</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Smaller answer text</source>
        <translation>تصغير نص الإجابات</translation>
    </message>
    <message>
        <source>Larger answer text</source>
        <translation>تكبير نص الإجابات</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>الخيار ١</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>الخيار ٢</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>الخيار ٣</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>الخيار ٤</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>نص الخيار ١</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>نص الخيار ٢</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>نص الخيار ٣</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>نص الخيار ٤</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>البدء أو السؤال التالي</translation>
    </message>
    <message>
        <source>Answer with the chosen choice</source>
        <translation>الإجابة بالخيار المختار</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>أداء ا&amp;ختبار</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>إ&amp;نشاء اختبار</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>&amp;دمج الاختبارات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The tall, narrow button that starts the test.</extracomment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, right.</source>
        <translation>%1. اختيارك: %2، صحيح.</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, wrong. The right answer: %3.</source>
        <translation>%1. اختيارك: %2، خطأ. الإجابة الصحيحة: %3.</translation>
    </message>
    <message>
        <source>Dark &amp;Green Right Answer</source>
        <translation>الإجابة الصحيحة بالأخضر ال&amp;داكن</translation>
    </message>
</context>
<context>
    <name>velmora::CheckFindings</name>
    <message>
        <source>ok</source>
        <extracomment>The checker&apos;s verdict on a test file: the program takes it.</extracomment>
        <translation>سليم</translation>
    </message>
    <message>
        <source>ok with warnings</source>
        <extracomment>The checker&apos;s verdict on a test file.</extracomment>
        <translation>سليم مع تحذيرات</translation>
    </message>
    <message>
        <source>cannot be taken as intended</source>
        <extracomment>The checker&apos;s verdict: the program takes the test, but reads its records out of step with its lines.</extracomment>
        <translation>لا يمكن إجراؤه كما هو مقصود</translation>
    </message>
    <message>
        <source>cannot be taken</source>
        <extracomment>The checker&apos;s verdict: the program does not take the test.</extracomment>
        <translation>لا يمكن إجراؤه</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>separated by semicolons</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>مفصول بفواصل منقوطة</translation>
    </message>
    <message>
        <source>separated by tabs</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>مفصول بعلامات جدولة</translation>
    </message>
    <message>
        <source>test %1 without the number column</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>الاختبار %1 بلا عمود الأرقام</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>ليس اختبارًا</translation>
    </message>
    <message numerus="yes">
        <source>test %1, %2 question record(s), %3 used</source>
        <extracomment>%1 is the test&apos;s name in quotes, %2 the question records read, %3 those the program uses.</extracomment>
        <translation>
            <numerusform>الاختبار %1، سجلات الأسئلة: %2، المستخدم منها: %3</numerusform>
            <numerusform>الاختبار %1، سجلات الأسئلة: %2، المستخدم منها: %3</numerusform>
            <numerusform>الاختبار %1، سجلات الأسئلة: %2، المستخدم منها: %3</numerusform>
            <numerusform>الاختبار %1، سجلات الأسئلة: %2، المستخدم منها: %3</numerusform>
            <numerusform>الاختبار %1، سجلات الأسئلة: %2، المستخدم منها: %3</numerusform>
            <numerusform>الاختبار %1، سجلات الأسئلة: %2، المستخدم منها: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>no question</source>
        <translation>لا سؤال</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of question numbers, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last number to those before it, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between question numbers</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>question %1</source>
        <extracomment>%1 is one question&apos;s number.</extracomment>
        <translation>السؤال %1</translation>
    </message>
    <message>
        <source>questions %1</source>
        <extracomment>%1 lists question numbers, as in &quot;1 to 3, 7 and 9&quot;.</extracomment>
        <translation>الأسئلة %1</translation>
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
        <translation>؛ وتبقى السجلات غير متوافقة مع الأسطر حتى السطر %1</translation>
    </message>
    <message>
        <source>; save the file as CSV separated by commas, or make a test of its columns with velmora-convert --from sheet</source>
        <extracomment>Goes on a sentence on a file separated by semicolons or tabs. Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>؛ احفظ الملف بصيغة CSV مفصولًا بفواصل، أو اصنع اختبارًا من أعمدته باستخدام velmora-convert --from sheet</translation>
    </message>
    <message>
        <source>the file is empty: it is no test</source>
        <translation>الملف فارغ: ليس اختبارًا</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the file is no test</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>الحقل الأول هو %1 وليس &quot;BOT&quot;: الملف ليس اختبارًا</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the program takes the file for no test, since letter case and spaces count</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>الحقل الأول هو %1 وليس &quot;BOT&quot;: لا يعدّ البرنامج الملف اختبارًا، لأن حالة الأحرف والمسافات معتبرة</translation>
    </message>
    <message>
        <source>field %1 of this record is longer than %2 characters: the program keeps only its first %2</source>
        <extracomment>%1 is a field&apos;s number (1 to 4), %2 the most characters the program keeps.</extracomment>
        <translation>الحقل %1 من هذا السجل أطول من %2 حرفًا: لا يحتفظ البرنامج إلا بأول %2 منها</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break, which the results file cannot hold: the program writes the texts of each question unquoted on one line of it</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>الحقل %1 من هذا السجل فيه فاصل أسطر لا يتسع له ملف النتائج: يكتب البرنامج نصوص كل سؤال بلا علامات تنصيص في سطر واحد منه</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>الحقل %1 من هذا السجل فيه فاصل أسطر</translation>
    </message>
    <message>
        <source>the text %1 after the closing quote of field %2 is dropped (a double quote inside a quoted field is written as two)</source>
        <extracomment>%1 is the text dropped, in quotes; %2 a field&apos;s number (1 to 4).</extracomment>
        <translation>النص %1 بعد علامة التنصيص الخاتمة للحقل %2 مُسقَط (علامة التنصيص داخل حقل منصَّص تُكتب مرتين)</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;EOT&quot;: this record is read as a question, not as the end of the questions</source>
        <extracomment>%1 is the field in quotes; &quot;EOT&quot;, the file&apos;s end record, is kept.</extracomment>
        <translation>الحقل الأول هو %1 وليس &quot;EOT&quot;: يُقرأ هذا السجل سؤالًا لا نهايةً للأسئلة</translation>
    </message>
    <message>
        <source>the first line is separated by semicolons, not commas: the program reads only commas as separators</source>
        <translation>السطر الأول مفصول بفواصل منقوطة لا بفواصل: لا يقرأ البرنامج فاصلًا إلا الفاصلة</translation>
    </message>
    <message>
        <source>the first line is separated by tabs, not commas: the program reads only commas as separators</source>
        <translation>السطر الأول مفصول بعلامات جدولة لا بفواصل: لا يقرأ البرنامج فاصلًا إلا الفاصلة</translation>
    </message>
    <message>
        <source>field %1 of the header is &quot;EOT&quot;: the questions end at the header itself, so the test has no questions</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>الحقل %1 من الترويسة هو &quot;EOT&quot;: تنتهي الأسئلة عند الترويسة نفسها، فليس في الاختبار أسئلة</translation>
    </message>
    <message>
        <source>the questions end at the end record</source>
        <translation>تنتهي الأسئلة عند سجل النهاية</translation>
    </message>
    <message>
        <source>field %1 of this record is &quot;EOT&quot;: the questions end here, and this record is no question</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>الحقل %1 من هذا السجل هو &quot;EOT&quot;: تنتهي الأسئلة هنا، وليس هذا السجل سؤالًا</translation>
    </message>
    <message>
        <source>the file ends inside this record, which is therefore no question</source>
        <translation>ينتهي الملف داخل هذا السجل، فليس سؤالًا</translation>
    </message>
    <message>
        <source>the file ends here without an end record (&quot;EOT&quot;,,,); the questions end with it</source>
        <extracomment>(&quot;EOT&quot;,,,) is the end record as the file holds it, kept.</extracomment>
        <translation>ينتهي الملف هنا بلا سجل نهاية (&quot;EOT&quot;,,,)؛ وتنتهي الأسئلة بانتهائه</translation>
    </message>
    <message numerus="yes">
        <source>the text from here on (%1 line(s)) comes after the end of the questions and is never read</source>
        <extracomment>%1 is the number of lines.</extracomment>
        <translation>
            <numerusform>النص من هنا (%1 سطر) يأتي بعد نهاية الأسئلة ولا يُقرأ أبدًا</numerusform>
            <numerusform>النص من هنا (%1 سطر) يأتي بعد نهاية الأسئلة ولا يُقرأ أبدًا</numerusform>
            <numerusform>النص من هنا (%1 سطران) يأتي بعد نهاية الأسئلة ولا يُقرأ أبدًا</numerusform>
            <numerusform>النص من هنا (%1 أسطر) يأتي بعد نهاية الأسئلة ولا يُقرأ أبدًا</numerusform>
            <numerusform>النص من هنا (%1 سطرًا) يأتي بعد نهاية الأسئلة ولا يُقرأ أبدًا</numerusform>
            <numerusform>النص من هنا (%1 سطر) يأتي بعد نهاية الأسئلة ولا يُقرأ أبدًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the test has %1 question(s), fewer than %2: the program ends when the test is loaded</source>
        <extracomment>%1 is the test&apos;s questions, %2 the fewest a test needs.</extracomment>
        <translation>
            <numerusform>في الاختبار %1 سؤال، أي أقل من %2: ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>في الاختبار %1 سؤال، أي أقل من %2: ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>في الاختبار %1 سؤالان، أي أقل من %2: ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>في الاختبار %1 أسئلة، أي أقل من %2: ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>في الاختبار %1 سؤالًا، أي أقل من %2: ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>في الاختبار %1 سؤال، أي أقل من %2: ينتهي البرنامج عند تحميل الاختبار</numerusform>
        </translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: question %2, from here on, is left out</source>
        <extracomment>%1 is the most questions the program uses, %2 the question left out.</extracomment>
        <translation>لا يستخدم البرنامج إلا أول %1 سؤال: السؤال %2، من هنا، متروك</translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: the %2 questions from here on (%3 to %4) are left out</source>
        <extracomment>%1 is the most questions the program uses, %2 how many are left out, %3 and %4 the first and last of them.</extracomment>
        <translation>لا يستخدم البرنامج إلا أول %1 سؤال: الأسئلة الـ%2 من هنا (من %3 إلى %4) متروكة</translation>
    </message>
    <message>
        <source>the text is read as %1</source>
        <extracomment>%1 names a text encoding, such as UTF-8.</extracomment>
        <translation>يُقرأ النص بترميز %1</translation>
    </message>
    <message numerus="yes">
        <source>too few different answers: %1 cannot be offered three wrong choices that differ from its (their) own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</source>
        <extracomment>%1 names the questions (&quot;questions 1 to 3&quot;), %2 is a number of answers.</extracomment>
        <translation>
            <numerusform>الإجابات المختلفة قليلة جدًا: لا يمكن أن يُعرض على %1 ثلاثة اختيارات خاطئة تختلف عن إجاباتها وفيما بينها (في الإجابات %2 نصوص غير فارغة مختلفة)؛ ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>الإجابات المختلفة قليلة جدًا: لا يمكن أن يُعرض على %1 ثلاثة اختيارات خاطئة تختلف عن إجابته وفيما بينها (في الإجابات %2 نصوص غير فارغة مختلفة)؛ ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>الإجابات المختلفة قليلة جدًا: لا يمكن أن يُعرض على %1 ثلاثة اختيارات خاطئة تختلف عن إجابتيهما وفيما بينها (في الإجابات %2 نصوص غير فارغة مختلفة)؛ ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>الإجابات المختلفة قليلة جدًا: لا يمكن أن يُعرض على %1 ثلاثة اختيارات خاطئة تختلف عن إجاباتها وفيما بينها (في الإجابات %2 نصوص غير فارغة مختلفة)؛ ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>الإجابات المختلفة قليلة جدًا: لا يمكن أن يُعرض على %1 ثلاثة اختيارات خاطئة تختلف عن إجاباتها وفيما بينها (في الإجابات %2 نصوص غير فارغة مختلفة)؛ ينتهي البرنامج عند تحميل الاختبار</numerusform>
            <numerusform>الإجابات المختلفة قليلة جدًا: لا يمكن أن يُعرض على %1 ثلاثة اختيارات خاطئة تختلف عن إجاباتها وفيما بينها (في الإجابات %2 نصوص غير فارغة مختلفة)؛ ينتهي البرنامج عند تحميل الاختبار</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 have the same fluid part %2: the program records the answer of question %3, %4, as the correct answer of each of them</source>
        <extracomment>%1 names the questions (&quot;questions 2 and 5&quot;), %2 their fluid part in quotes, %3 the last of them and %4 its answer in quotes.</extracomment>
        <translation>في %1 الجزء المتغير نفسه %2: يسجّل البرنامج إجابة السؤال %3، %4، إجابةً صحيحة لكل منها</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: neither is offered it as a wrong choice</source>
        <extracomment>%1 names two questions (&quot;questions 2 and 5&quot;), %2 their answer in quotes.</extracomment>
        <translation>في %1 الإجابة نفسها %2: لا تُعرض على أيٍّ منهما اختيارًا خاطئًا</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: none is offered it as a wrong choice</source>
        <extracomment>%1 names three or more questions, %2 their answer in quotes.</extracomment>
        <translation>في %1 الإجابة نفسها %2: لا تُعرض على أيٍّ منها اختيارًا خاطئًا</translation>
    </message>
    <message>
        <source>line %1 holds fewer than four fields: this record takes its missing fields from line %2</source>
        <extracomment>%1 and %2 are line numbers.</extracomment>
        <translation>في السطر %1 أقل من أربعة حقول: يأخذ هذا السجل حقوله الناقصة من السطر %2</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields: this record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>في السطر %1 أكثر من أربعة حقول: يبدأ هذا السجل بعد الرابع</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields and those after the fourth are not all empty: the next record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>في السطر %1 أكثر من أربعة حقول، وما بعد الرابع منها ليس فارغًا كله: يبدأ السجل التالي بعد الرابع</translation>
    </message>
    <message>
        <source>the record of wrong answers names %1, which is the number of no question (the questions are 1 to %2)</source>
        <extracomment>%1 is the number the record gives, in quotes; %2 the number of questions.</extracomment>
        <translation>يذكر سجل الإجابات الخاطئة %1، وليس رقم أي سؤال (الأسئلة من ١ إلى %2)</translation>
    </message>
    <message>
        <source>a second record of wrong answers for question %1</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>سجل ثانٍ للإجابات الخاطئة للسؤال %1</translation>
    </message>
    <message>
        <source>the record of wrong answers for question %1 has an empty wrong answer (at least one, the given ones first)</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>في سجل الإجابات الخاطئة للسؤال %1 إجابة خاطئة فارغة (واحدة على الأقل، والمعطاة أولًا)</translation>
    </message>
    <message>
        <source>the wrong answer %1 of question %2 is its right answer</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>الإجابة الخاطئة %1 للسؤال %2 هي إجابته الصحيحة</translation>
    </message>
    <message>
        <source>the wrong answer %1 is given twice for question %2</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>الإجابة الخاطئة %1 معطاة مرتين للسؤال %2</translation>
    </message>
    <message>
        <source>this record of wrong answers is not one line of four fields</source>
        <translation>ليس سجل الإجابات الخاطئة هذا سطرًا من أربعة حقول</translation>
    </message>
    <message>
        <source>the file ends before the end of the wrong answers (&quot;EOW&quot;,,,): the block is cut</source>
        <extracomment>(&quot;EOW&quot;,,,) ends the wrong answers in the file, kept.</extracomment>
        <translation>ينتهي الملف قبل نهاية الإجابات الخاطئة (&quot;EOW&quot;,,,): الكتلة مبتورة</translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers of %1 question(s) follow the end record: each is offered its own, and draws only the ones it lacks</source>
        <extracomment>%1 is a number of questions.</extracomment>
        <translation>
            <numerusform>الإجابات الخاطئة لـ%1 سؤال تلي سجل النهاية: يُعرض على كلٍّ إجاباته، ولا يُسحب له إلا ما ينقصه</numerusform>
            <numerusform>الإجابات الخاطئة لـ%1 سؤال تلي سجل النهاية: يُعرض على كلٍّ إجاباته، ولا يُسحب له إلا ما ينقصه</numerusform>
            <numerusform>الإجابات الخاطئة لـ%1 سؤالين تلي سجل النهاية: يُعرض على كلٍّ إجاباته، ولا يُسحب له إلا ما ينقصه</numerusform>
            <numerusform>الإجابات الخاطئة لـ%1 أسئلة تلي سجل النهاية: يُعرض على كلٍّ إجاباته، ولا يُسحب له إلا ما ينقصه</numerusform>
            <numerusform>الإجابات الخاطئة لـ%1 سؤالًا تلي سجل النهاية: يُعرض على كلٍّ إجاباته، ولا يُسحب له إلا ما ينقصه</numerusform>
            <numerusform>الإجابات الخاطئة لـ%1 سؤال تلي سجل النهاية: يُعرض على كلٍّ إجاباته، ولا يُسحب له إلا ما ينقصه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more flaws in the wrong answers</source>
        <extracomment>%1 is a number of flaws not listed.</extracomment>
        <translation>
            <numerusform>و%1 عيب أخرى في الإجابات الخاطئة</numerusform>
            <numerusform>و%1 عيب أخرى في الإجابات الخاطئة</numerusform>
            <numerusform>و%1 عيبان أخرى في الإجابات الخاطئة</numerusform>
            <numerusform>و%1 عيوب أخرى في الإجابات الخاطئة</numerusform>
            <numerusform>و%1 عيبًا أخرى في الإجابات الخاطئة</numerusform>
            <numerusform>و%1 عيب أخرى في الإجابات الخاطئة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers after the end record have %1 flaw(s): the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</source>
        <extracomment>%1 is a number of flaws.</extracomment>
        <translation>
            <numerusform>في الإجابات الخاطئة بعد سجل النهاية %1 عيب: يتركها البرنامج كلها ويسحب الاختيارات الخاطئة لكل سؤال من إجابات الأسئلة الأخرى</numerusform>
            <numerusform>في الإجابات الخاطئة بعد سجل النهاية %1 عيب: يتركها البرنامج كلها ويسحب الاختيارات الخاطئة لكل سؤال من إجابات الأسئلة الأخرى</numerusform>
            <numerusform>في الإجابات الخاطئة بعد سجل النهاية %1 عيبان: يتركها البرنامج كلها ويسحب الاختيارات الخاطئة لكل سؤال من إجابات الأسئلة الأخرى</numerusform>
            <numerusform>في الإجابات الخاطئة بعد سجل النهاية %1 عيوب: يتركها البرنامج كلها ويسحب الاختيارات الخاطئة لكل سؤال من إجابات الأسئلة الأخرى</numerusform>
            <numerusform>في الإجابات الخاطئة بعد سجل النهاية %1 عيبًا: يتركها البرنامج كلها ويسحب الاختيارات الخاطئة لكل سؤال من إجابات الأسئلة الأخرى</numerusform>
            <numerusform>في الإجابات الخاطئة بعد سجل النهاية %1 عيب: يتركها البرنامج كلها ويسحب الاختيارات الخاطئة لكل سؤال من إجابات الأسئلة الأخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more like the one on line %2</source>
        <extracomment>%1 is a number of findings not listed, %2 a line number.</extracomment>
        <translation>
            <numerusform>و%1 غيره مثل الذي في السطر %2</numerusform>
            <numerusform>و%1 غيره مثل الذي في السطر %2</numerusform>
            <numerusform>و%1 غيره مثل الذي في السطر %2</numerusform>
            <numerusform>و%1 غيره مثل الذي في السطر %2</numerusform>
            <numerusform>و%1 غيره مثل الذي في السطر %2</numerusform>
            <numerusform>و%1 غيره مثل الذي في السطر %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the number column seems to be missing: every question line holds three fields, and the program reads four to a record (number, stationary part, fluid part, answer), so the records run across the lines</source>
        <translation>يبدو أن عمود الأرقام مفقود: في كل سطر سؤال ثلاثة حقول، ويقرأ البرنامج أربعة لكل سجل (الرقم، الجزء الثابت، الجزء المتغير، الإجابة)، فتمتد السجلات عبر الأسطر</translation>
    </message>
    <message>
        <source>the file looks like questions and answers in columns: velmora-convert --from sheet makes a test of it</source>
        <extracomment>Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>يبدو الملف أسئلةً وإجابات في أعمدة: يصنع منه velmora-convert --from sheet اختبارًا</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between line numbers</comment>
        <translation>، </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %2 more</source>
        <extracomment>%1 lists line numbers, %2 is how many more there are.</extracomment>
        <translation>
            <numerusform>%1 و%2 غيره</numerusform>
            <numerusform>%1 و%2 غيره</numerusform>
            <numerusform>%1 و%2 غيرهما</numerusform>
            <numerusform>%1 و%2 غيرها</numerusform>
            <numerusform>%1 و%2 غيرها</numerusform>
            <numerusform>%1 و%2 غيره</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 is (are) empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</source>
        <extracomment>%1 lists line numbers.</extracomment>
        <translation>
            <numerusform>الأسطر %1 فارغة: يقرأ البرنامج السطر الفارغ حقلًا فارغًا واحدًا، فتصير السجلات بعدها غير متوافقة مع الأسطر</numerusform>
            <numerusform>السطر %1 فارغ: يقرأ البرنامج السطر الفارغ حقلًا فارغًا واحدًا، فتصير السجلات بعده غير متوافقة مع الأسطر</numerusform>
            <numerusform>السطران %1 فارغان: يقرأ البرنامج السطر الفارغ حقلًا فارغًا واحدًا، فتصير السجلات بعدهما غير متوافقة مع الأسطر</numerusform>
            <numerusform>الأسطر %1 فارغة: يقرأ البرنامج السطر الفارغ حقلًا فارغًا واحدًا، فتصير السجلات بعدها غير متوافقة مع الأسطر</numerusform>
            <numerusform>الأسطر %1 فارغة: يقرأ البرنامج السطر الفارغ حقلًا فارغًا واحدًا، فتصير السجلات بعدها غير متوافقة مع الأسطر</numerusform>
            <numerusform>الأسطر %1 فارغة: يقرأ البرنامج السطر الفارغ حقلًا فارغًا واحدًا، فتصير السجلات بعدها غير متوافقة مع الأسطر</numerusform>
        </translation>
    </message>
    <message>
        <source>the stationary part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>الجزء الثابت من السؤال %1 فارغ</translation>
    </message>
    <message>
        <source>the stationary part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>الجزء الثابت من السؤال %1، %2، في أوله أو آخره مسافة</translation>
    </message>
    <message>
        <source>the fluid part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>الجزء المتغير من السؤال %1 فارغ</translation>
    </message>
    <message>
        <source>the fluid part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>الجزء المتغير من السؤال %1، %2، في أوله أو آخره مسافة</translation>
    </message>
    <message>
        <source>the answer of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>إجابة السؤال %1 فارغة</translation>
    </message>
    <message>
        <source>the answer of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>إجابة السؤال %1، %2، في أولها أو آخرها مسافة</translation>
    </message>
    <message>
        <source>the test name is empty</source>
        <translation>اسم الاختبار فارغ</translation>
    </message>
    <message>
        <source>the test name, %1, has a space at its start or end</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>في أول اسم الاختبار، %1، أو آخره مسافة</translation>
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
        <translation>تقرير الصف</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>المحلَّل: %1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <translation>الاختبار %1</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>المحاولات</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>الطلاب</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>المتوسط %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>الوسيط %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>الانحراف المعياري %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>الأدنى %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>الأعلى %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>الخطأ المعياري للقياس %</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>الطالب</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>المحاولة</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>الأسئلة، الأصعب أولًا</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>السهولة</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>التمييز</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>ارتباط البند بالمجموع</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>الخيارات الخاطئة</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>No attempt is chosen.</source>
        <translation>لم تُختر أي محاولة.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassWindow</name>
    <message>
        <source>Velmora Class Results</source>
        <translation>نتائج الصف في Velmora</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>طرق العرض</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>ال&amp;صف</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>الاختبا&amp;رات</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Questi&amp;ons</source>
        <translation>الأس&amp;ئلة</translation>
    </message>
    <message>
        <source>&amp;Student</source>
        <translation>طال&amp;ب</translation>
    </message>
    <message>
        <source>Reading the results folders...</source>
        <translation>جارٍ قراءة مجلدات النتائج...</translation>
    </message>
    <message>
        <source>S&amp;ince</source>
        <translation>م&amp;نذ</translation>
    </message>
    <message>
        <source>U&amp;ntil</source>
        <translation>&amp;حتى</translation>
    </message>
    <message>
        <source>All attempts</source>
        <translation>كل المحاولات</translation>
    </message>
    <message>
        <source>First attempt</source>
        <translation>المحاولة الأولى</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>المحاولة الأخيرة</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>أفضل محاولة</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>منذ</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>حتى</translation>
    </message>
    <message>
        <source>T&amp;est:</source>
        <translation>الا&amp;ختبار:</translation>
    </message>
    <message>
        <source>St&amp;udent:</source>
        <translation>ال&amp;طالب:</translation>
    </message>
    <message>
        <source>&amp;Attempts:</source>
        <translation>المحاو&amp;لات:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;طباعة التقرير...</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>حفظ التقرير بصيغة &amp;PDF...</translation>
    </message>
    <message>
        <source>Save Report as &amp;Web Page...</source>
        <translation>حفظ التقرير كصفحة &amp;ويب...</translation>
    </message>
    <message>
        <source>Export &amp;Attempts (CSV)...</source>
        <translation>تصدير المحاولا&amp;ت (CSV)...</translation>
    </message>
    <message>
        <source>Export &amp;Test Figures (CSV)...</source>
        <translation>تصدير أرقام ال&amp;اختبارات (CSV)...</translation>
    </message>
    <message>
        <source>Export Q&amp;uestion Figures (CSV)...</source>
        <translation>تصدير أرقام الأس&amp;ئلة (CSV)...</translation>
    </message>
    <message>
        <source>Export Answer &amp;Matrix (CSV)...</source>
        <translation>تصدير م&amp;صفوفة الإجابات (CSV)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Read Folders Again</source>
        <translation>إعادة &amp;قراءة المجلدات</translation>
    </message>
    <message>
        <source>Open &amp;Student</source>
        <translation>فتح ال&amp;طالب</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;سؤال</translation>
    </message>
    <message>
        <source>Open in &amp;Editor</source>
        <translation>فتح في ال&amp;محرر</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>كل الاختبارات</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>كل الطلاب</translation>
    </message>
    <message>
        <source>Attempts read: %1, from results files: %2</source>
        <translation>المحاولات المقروءة: %1، من ملفات النتائج: %2</translation>
    </message>
    <message>
        <source>the folder %1 is not there; it is watched until it returns</source>
        <translation>المجلد %1 غير موجود؛ وتجري مراقبته حتى يعود</translation>
    </message>
    <message>
        <source>Could not be read: %1, the first: %2: %3</source>
        <translation>تعذرت قراءة: %1، أولها: %2: %3</translation>
    </message>
    <message>
        <source>Arrived in the last %1 minutes: %2</source>
        <translation>الواردة في آخر %1 دقيقة: %2</translation>
    </message>
    <message>
        <source>%1 lies in a results folder this window reads; choose another folder.</source>
        <translation>يقع %1 في مجلد نتائج تقرؤه هذه النافذة؛ اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>تعذرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>كُتب: %1</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>تقرير الصف</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>حفظ التقرير بصيغة PDF</translation>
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
        <translation>تعذر إعداد التقرير: %1</translation>
    </message>
    <message>
        <source>Save Report as Web Page</source>
        <translation>حفظ التقرير كصفحة ويب</translation>
    </message>
    <message>
        <source>class-report.html</source>
        <translation>class-report.html</translation>
    </message>
    <message>
        <source>Web pages (*.html *.xhtml)</source>
        <translation>صفحات الويب (*.html *.xhtml)</translation>
    </message>
    <message>
        <source>Export Attempts</source>
        <translation>تصدير المحاولات</translation>
    </message>
    <message>
        <source>attempts.csv</source>
        <translation>attempts.csv</translation>
    </message>
    <message>
        <source>Export Test Figures</source>
        <translation>تصدير أرقام الاختبارات</translation>
    </message>
    <message>
        <source>tests.csv</source>
        <translation>tests.csv</translation>
    </message>
    <message>
        <source>Export Question Figures</source>
        <translation>تصدير أرقام الأسئلة</translation>
    </message>
    <message>
        <source>items.csv</source>
        <translation>items.csv</translation>
    </message>
    <message>
        <source>Export Answer Matrix</source>
        <translation>تصدير مصفوفة الإجابات</translation>
    </message>
    <message>
        <source>matrix.csv</source>
        <translation>matrix.csv</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>الجداول (*.csv)</translation>
    </message>
    <message>
        <source>Choose a question in the Questions tab first.</source>
        <translation>اختر سؤالًا في تبويب الأسئلة أولًا.</translation>
    </message>
    <message>
        <source>No test file titled %1 holding this question was found in %2.</source>
        <translation>لم يُعثر في %2 على ملف اختبار بعنوان %1 يحتوي هذا السؤال.</translation>
    </message>
    <message>
        <source>The test editor %1 could not be started.</source>
        <translation>تعذر تشغيل محرر الاختبارات %1.</translation>
    </message>
    <message>
        <source>Opened %1 at question %2 in the test editor.</source>
        <translation>فُتح %1 عند السؤال %2 في محرر الاختبارات.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>الطالب</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>الاختبار</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>المحاولة</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>الصحيحة</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>المطروحة</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>المحاولات</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>الطلاب</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>المتوسط %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>الوسيط %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>الانحراف المعياري %</translation>
    </message>
    <message>
        <source>Lowest %</source>
        <translation>الأدنى %</translation>
    </message>
    <message>
        <source>Highest %</source>
        <translation>الأعلى %</translation>
    </message>
    <message>
        <source>KR-20</source>
        <translation>KR-20</translation>
    </message>
    <message>
        <source>SEM %</source>
        <translation>الخطأ المعياري للقياس %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>السهولة</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>التمييز</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>ارتباط البند بالمجموع</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>الخيارات الخاطئة</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>الإجابة المختارة</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Choose a student in the class table and press Enter.</source>
        <translation>اختر طالبًا في جدول الصف واضغط Enter.</translation>
    </message>
    <message>
        <source>Answers of %1</source>
        <translation>إجابات %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>velmora::Files</name>
    <message>
        <source>%1 is %2, not a regular file; it is left as it is</source>
        <translation>%1 هو %2 وليس ملفًا عاديًا؛ ويُترك على حاله</translation>
    </message>
    <message>
        <source>the drive is not available</source>
        <translation>المحرك غير متاح</translation>
    </message>
    <message>
        <source>%1 was replaced by something else while it was being written</source>
        <translation>حلّ شيء آخر محلّ %1 أثناء كتابته</translation>
    </message>
    <message>
        <source>the bytes to write could not be made</source>
        <translation>تعذّر تكوين البايتات المراد كتابتها</translation>
    </message>
    <message>
        <source>the file cannot be locked: %1</source>
        <translation>لا يمكن قفل الملف: %1</translation>
    </message>
    <message>
        <source>another program kept the file in use for more than %1 seconds</source>
        <translation>أبقى برنامج آخر الملف قيد الاستخدام أكثر من %1 ثانية</translation>
    </message>
    <message>
        <source>the file kept being replaced or removed while it was opened</source>
        <translation>ظل الملف يُستبدل أو يُحذف أثناء فتحه</translation>
    </message>
    <message>
        <source>no program is reading from the FIFO %1</source>
        <translation>لا يقرأ أي برنامج من قناة FIFO %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the tests and results in: HOME is not set and the user database has no home folder for user %1</source>
        <translation>لا يوجد مجلد منزلي تُحفظ فيه الاختبارات والنتائج: المتغير HOME غير مضبوط، وليس في قاعدة المستخدمين مجلد منزلي للمستخدم %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>the file name is too long: %1 bytes, where the file system allows %2</source>
        <translation>اسم الملف طويل جدًا: %1 بايت، والحد الذي يسمح به نظام الملفات %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>there is no right to write in the folder %1</source>
        <translation>لا صلاحية للكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>there is no right to write to the file %1</source>
        <translation>لا صلاحية للكتابة في الملف %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user made in a folder everyone may write to (user ID %2); it is not followed</source>
        <translation>%1 رابط رمزي أنشأه مستخدم آخر في مجلد يحق للجميع الكتابة فيه (معرّف المستخدم %2)؛ لا يُتَّبع</translation>
    </message>
    <message>
        <source>%1 is a FIFO that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 قناة FIFO أنشأها مستخدم آخر في مجلد يحق للجميع الكتابة فيه (معرّف المستخدم %2)؛ لا تُستخدم</translation>
    </message>
    <message>
        <source>%1 is a file that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 ملف أنشأه مستخدم آخر في مجلد يحق للجميع الكتابة فيه (معرّف المستخدم %2)؛ لا يُستخدم</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>a file</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>قناة FIFO (أنبوب مسمّى)</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>neither a file nor a folder (a device or a socket)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>ليس ملفًا ولا مجلدًا (جهاز أو مقبس)</translation>
    </message>
</context>
<context>
    <name>velmora::ItemCharts</name>
    <message>
        <source>No figures.</source>
        <translation>لا أرقام.</translation>
    </message>
    <message>
        <source>Facility per question</source>
        <translation>السهولة لكل سؤال</translation>
    </message>
    <message>
        <source>Wrong choices picked</source>
        <translation>الخيارات الخاطئة المختارة</translation>
    </message>
    <message>
        <source>Wrong choice</source>
        <translation>الخيار الخاطئ</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>مرات الاختيار</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>السهولة</translation>
    </message>
    <message>
        <source>Facility of the questions of %1, hardest first</source>
        <translation>سهولة أسئلة %1، الأصعب أولًا</translation>
    </message>
    <message>
        <source>Its figures are in the table of questions.</source>
        <translation>أرقامه في جدول الأسئلة.</translation>
    </message>
    <message>
        <source>Wrong choices picked on %1</source>
        <translation>الخيارات الخاطئة المختارة في %1</translation>
    </message>
    <message>
        <source>Its figures are in the table beside it.</source>
        <translation>أرقامه في الجدول المجاور.</translation>
    </message>
</context>
<context>
    <name>velmora::LookAgain</name>
    <message>
        <source>negative discrimination: stronger students got it wrong more often</source>
        <translation>تمييز سالب: أخطأ فيه الطلاب الأقوى أكثر</translation>
    </message>
    <message>
        <source>discrimination near zero</source>
        <translation>تمييز قريب من الصفر</translation>
    </message>
    <message>
        <source>very easy (facility above 0.9)</source>
        <translation>سهل جدًا (السهولة فوق ٠٫٩)</translation>
    </message>
    <message>
        <source>very hard (facility below 0.2)</source>
        <translation>صعب جدًا (السهولة دون ٠٫٢)</translation>
    </message>
</context>
<context>
    <name>velmora::QuestionTableModel</name>
    <message>
        <source>Stationary</source>
        <translation>الجزء الثابت</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>تحرير الخلية</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>تغيير العنوان</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>إدراج صف</translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation>إدراج صفوف</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>حذف الصف</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>حذف الصفوف</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation>مسح الخلايا</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>إجابة خاطئة ١</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>إجابة خاطئة ٢</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>إجابة خاطئة ٣</translation>
    </message>
</context>
<context>
    <name>velmora::ResultsReading</name>
    <message>
        <source>passed over: %1</source>
        <translation>متجاوَز: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>لا يمكن قراءته: %1</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>لا يمكن قراءته: الإذن مرفوض</translation>
    </message>
    <message>
        <source>the next BOR record, on line %1</source>
        <translation>سجل BOR التالي في السطر %1</translation>
    </message>
    <message>
        <source>a line outside the BOR..EOR blocks, left out</source>
        <translation>سطر خارج كتل BOR..EOR، متروك</translation>
    </message>
    <message>
        <source>the next BOR record comes first</source>
        <translation>مجيء سجل BOR التالي</translation>
    </message>
    <message>
        <source>no results file: its first line is no BOR record</source>
        <translation>ليس ملف نتائج: سطره الأول ليس سجل BOR</translation>
    </message>
    <message>
        <source>a line too long to be a results line; the block is left out</source>
        <translation>سطر أطول من أن يكون سطر نتائج؛ تُترك الكتلة</translation>
    </message>
    <message>
        <source>the header line of the block is missing or changed</source>
        <translation>سطر ترويسة الكتلة مفقود أو مغيَّر</translation>
    </message>
    <message>
        <source>the BOR record does not give score, student, time and test; the block is left out</source>
        <translation>لا يذكر سجل BOR الدرجة والطالب والوقت والاختبار؛ تُترك الكتلة</translation>
    </message>
    <message>
        <source>a comma in the student&apos;s name or the test&apos;s title, and no single time stamp to tell them apart; the block is left out</source>
        <translation>فاصلة في اسم الطالب أو عنوان الاختبار، ولا طابع زمني واحد يفصل بينهما؛ تُترك الكتلة</translation>
    </message>
    <message>
        <source>no question line %1 (number, result and eight texts); the block is left out</source>
        <translation>لا سطر للسؤال %1 (الرقم والنتيجة وثمانية نصوص)؛ تُترك الكتلة</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more ways than are tried; it counts for the score only</source>
        <translation>السؤال %1: في نص فاصلة وينقسم السطر بطرق أكثر مما يُجرَّب؛ لا يُحسب إلا في الدرجة</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more than one way; it counts for the score only</source>
        <translation>السؤال %1: في نص فاصلة وينقسم السطر بأكثر من طريقة؛ لا يُحسب إلا في الدرجة</translation>
    </message>
    <message>
        <source>a block without questions, left out</source>
        <translation>كتلة بلا أسئلة، متروكة</translation>
    </message>
    <message>
        <source>a block cut off: no EOR record before %1; left out</source>
        <translation>كتلة مبتورة: لا سجل EOR قبل %1؛ متروكة</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>نهاية الملف</translation>
    </message>
    <message>
        <source>no results file: it is empty</source>
        <translation>ليس ملف نتائج: إنه فارغ</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>لا يمكن قراءته حتى نهايته: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TestEditor</name>
    <message>
        <source>&amp;Title:</source>
        <translation>ال&amp;عنوان:</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>عنوان الاختبار</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>&amp;Checker findings:</source>
        <translation>&amp;ملاحظات المدقق:</translation>
    </message>
    <message>
        <source>Checker verdict</source>
        <translation>حكم المدقق</translation>
    </message>
    <message>
        <source>Checker findings</source>
        <translation>ملاحظات المدقق</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>نص البحث</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>فتح مل&amp;ف حديث</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation>تراجع (%1)</translation>
    </message>
    <message>
        <source>Redo (%1)</source>
        <translation>إعادة (%1)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>Paste as &amp;New Rows</source>
        <translation>لصق كصفوف &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;بحث...</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>البحث عن ال&amp;تالي</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>البحث عن ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation>ال&amp;صفوف</translation>
    </message>
    <message>
        <source>Insert Row &amp;Above</source>
        <translation>إدراج صف &amp;فوق</translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation>إدراج صف &amp;تحت</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>&amp;حذف الصفوف</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>%1[*] — Velmora Test Editor</source>
        <translation>%1[*] — محرر اختبارات Velmora</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>لم يُنسخ أي صف</numerusform>
            <numerusform>نُسخ صف واحد</numerusform>
            <numerusform>نُسخ صفان</numerusform>
            <numerusform>نُسخت %n صفوف</numerusform>
            <numerusform>نُسخ %n صفًا</numerusform>
            <numerusform>نُسخ %n صف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation>
            <numerusform>لم يُلصق أي صف؛ وتُركت الخلايا التي بعد عمود الإجابة</numerusform>
            <numerusform>لُصق صف واحد؛ وتُركت الخلايا التي بعد عمود الإجابة</numerusform>
            <numerusform>لُصق صفان؛ وتُركت الخلايا التي بعد عمود الإجابة</numerusform>
            <numerusform>لُصقت %n صفوف؛ وتُركت الخلايا التي بعد عمود الإجابة</numerusform>
            <numerusform>لُصق %n صفًا؛ وتُركت الخلايا التي بعد عمود الإجابة</numerusform>
            <numerusform>لُصق %n صف؛ وتُركت الخلايا التي بعد عمود الإجابة</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell holds “%1”</source>
        <translation>لا توجد خلية تحتوي «%1»</translation>
    </message>
    <message>
        <source>Found in question %1</source>
        <translation>وُجد في السؤال %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 غيرها</translation>
    </message>
    <message>
        <source>Velmora Test Editor</source>
        <translation>محرر اختبارات Velmora</translation>
    </message>
    <message>
        <source>The test %1 has changes that are not saved.</source>
        <translation>في الاختبار %1 تغييرات غير محفوظة.</translation>
    </message>
    <message>
        <source>Save them before starting a new test?</source>
        <translation>هل تحفظها قبل بدء اختبار جديد؟</translation>
    </message>
    <message>
        <source>Save them before opening another test?</source>
        <translation>هل تحفظها قبل فتح اختبار آخر؟</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>فتح اختبار</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>تعذر فتح %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation>
            <numerusform>لم يُفتح أي سؤال من %1</numerusform>
            <numerusform>فُتح سؤال واحد من %1</numerusform>
            <numerusform>فُتح سؤالان من %1</numerusform>
            <numerusform>فُتحت %n أسئلة من %1</numerusform>
            <numerusform>فُتح %n سؤالًا من %1</numerusform>
            <numerusform>فُتح %n سؤال من %1</numerusform>
        </translation>
    </message>
    <message>
        <source>; the text from line %1 on comes after the end record and is no part of the test</source>
        <translation>؛ النص من السطر %1 فما بعده يأتي بعد سجل النهاية وليس جزءًا من الاختبار</translation>
    </message>
    <message>
        <source>%1 was read as %2. Its wrong answers are not kept: the program draws each question&apos;s choices from the other questions&apos; answers.</source>
        <translation>قُرئ %1 على أنه %2. لا تُحفظ إجاباته الخاطئة: يأخذ البرنامج خيارات كل سؤال من إجابات الأسئلة الأخرى.</translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation>
            <numerusform>

لم يتعذر أخذ أي سؤال:</numerusform>
            <numerusform>

تعذر أخذ سؤال واحد:</numerusform>
            <numerusform>

تعذر أخذ سؤالين:</numerusform>
            <numerusform>

تعذر أخذ %n أسئلة:</numerusform>
            <numerusform>

تعذر أخذ %n سؤالًا:</numerusform>
            <numerusform>

تعذر أخذ %n سؤال:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... و%1 غيرها</translation>
    </message>
    <message>
        <source>

Of the questions taken, to look at:</source>
        <translation>

من الأسئلة المأخوذة، للمراجعة:</translation>
    </message>
    <message>
        <source>The test %1 would be saved as: %2</source>
        <translation>%1 محفوظًا كاختبار: %2</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1 (question %2): %3</source>
        <translation>في الاختبار كما سيُحفظ، السطر %1 (السؤال %2): %3</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1: %2</source>
        <translation>في الاختبار كما سيُحفظ، السطر %1: %2</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>حفظ الاختبار باسم</translation>
    </message>
    <message>
        <source>Velmora would not take this test as it stands: %1.</source>
        <translation>لن يقبل Velmora هذا الاختبار على حاله: %1.</translation>
    </message>
    <message>
        <source>The checker&apos;s findings beside the table say why. Save it all the same?</source>
        <translation>ملاحظات المدقق بجانب الجدول تبين السبب. هل تحفظه رغم ذلك؟</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>الحفظ رغم ذلك</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened here.</source>
        <translation>تغيّر %1 على القرص منذ فُتح هنا.</translation>
    </message>
    <message>
        <source>Saving writes over those changes. Save As writes this test to another file.</source>
        <translation>الحفظ يكتب فوق تلك التغييرات. «حفظ باسم» يكتب هذا الاختبار في ملف آخر.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>الكتابة فوقه</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>%1 holds text from line %2 on, after its end record, which is no part of the test.</source>
        <translation>يحتوي %1 نصًا من السطر %2 فما بعده، بعد سجل النهاية، وليس جزءًا من الاختبار.</translation>
    </message>
    <message>
        <source>Saving leaves that text out. Save all the same?</source>
        <translation>الحفظ يُسقط ذلك النص. هل تحفظ رغم ذلك؟</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your changes are kept; save again once the problem is fixed, or save as another file.</source>
        <translation>تعذر حفظ الاختبار باسم %1: %2.

تغييراتك محفوظة؛ احفظ مرة أخرى بعد حل المشكلة، أو احفظه في ملف آخر.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation>
            <numerusform>لم يُحفظ أي سؤال باسم %1</numerusform>
            <numerusform>حُفظ سؤال واحد باسم %1</numerusform>
            <numerusform>حُفظ سؤالان باسم %1</numerusform>
            <numerusform>حُفظت %n أسئلة باسم %1</numerusform>
            <numerusform>حُفظ %n سؤالًا باسم %1</numerusform>
            <numerusform>حُفظ %n سؤال باسم %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>هل تحفظها قبل الإغلاق؟</translation>
    </message>
    <message>
        <source>Save them before the session ends?</source>
        <translation>هل تحفظها قبل انتهاء الجلسة؟</translation>
    </message>
    <message>
        <source>velmora-editor cannot start: %1</source>
        <translation>لا يمكن تشغيل velmora-editor: %1</translation>
    </message>
    <message>
        <source>Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;All files (*)</source>
        <translation>الاختبارات وبنوك الأسئلة (*.csv *.txt *.gift *.xml *.tsv);;الاختبارات (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;الجداول (*.csv *.tsv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>الاختبارات (*.csv)</translation>
    </message>
    <message>
        <source>GIFT question banks (*.gift)</source>
        <translation>بنوك أسئلة GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Aiken question banks (*.txt)</source>
        <translation>بنوك أسئلة Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Moodle XML question banks (*.xml)</source>
        <translation>بنوك أسئلة Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Sheets of questions and answers (*.tsv)</source>
        <translation>جداول الأسئلة والإجابات (*.tsv)</translation>
    </message>
    <message>
        <source>The test cannot be saved as %1: %2.</source>
        <translation>لا يمكن حفظ الاختبار باسم %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.</source>
        <translation>تعذر حفظ الاختبار باسم %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 questions as %2 in %3.</source>
        <translation>حُفظت الأسئلة (%1) بصيغة %2 في %3.</translation>
    </message>
    <message>
        <source>Each question&apos;s three wrong answers were drawn from the other questions&apos; answers.</source>
        <translation>سُحبت الإجابات الخاطئة الثلاث لكل سؤال من إجابات الأسئلة الأخرى.</translation>
    </message>
    <message>
        <source>Editing %1: %2</source>
        <translation>تحرير %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>تم التراجع</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>تمت الإعادة</translation>
    </message>
    <message>
        <source>%1: question %2: %3</source>
        <translation>%1: السؤال %2: %3</translation>
    </message>
    <message>
        <source>Each question&apos;s own wrong answers were written, and those it lacks drawn from the other questions&apos; answers.</source>
        <translation>كُتبت الإجابات الخاطئة الخاصة بكل سؤال، وسُحب ما ينقصه منها من إجابات الأسئلة الأخرى.</translation>
    </message>
    <message>
        <source>File Tools</source>
        <extracomment>The names of the tool bars, in the menu that shows or hides them.</extracomment>
        <translation>أدوات الملف</translation>
    </message>
    <message>
        <source>Undo Tools</source>
        <translation>أدوات التراجع</translation>
    </message>
    <message>
        <source>Clipboard Tools</source>
        <translation>أدوات الحافظة</translation>
    </message>
    <message>
        <source>Row Tools</source>
        <translation>أدوات الصفوف</translation>
    </message>
    <message>
        <source>Find Tools</source>
        <translation>أدوات البحث</translation>
    </message>
</context>
</TS>
