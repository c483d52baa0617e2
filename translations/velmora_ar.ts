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
        <translation>6 أسئلة على الأقل، و300 سؤال على الأكثر (قد يختلف ذلك).</translation>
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
        <translation>ملاحظة - 6 أسئلة على الأقل، و300 سؤال على الأكثر (قد يختلف ذلك).</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>النسبة المئوية للإجابات الصحيحة</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>الخطوة 1.  اكتب اسم الطالب.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>الخطوة 2.  حمّل الاختبار.  (ملف &lt;-- أداء اختبار &lt;-- اختر المحرك والمجلد والاختبار)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>الخطوة 3.  اختر «بالترتيب» أو «عشوائي».</translation>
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
        <translation>الخيار 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>الخيار 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>الخيار 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>الخيار 4</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>نص الخيار 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>نص الخيار 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>نص الخيار 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>نص الخيار 4</translation>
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
        <translation>سهل جدًا (السهولة فوق 0.9)</translation>
    </message>
    <message>
        <source>very hard (facility below 0.2)</source>
        <translation>صعب جدًا (السهولة دون 0.2)</translation>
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
        <translation>إجابة خاطئة 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>إجابة خاطئة 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>إجابة خاطئة 3</translation>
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
        <source>Tools</source>
        <translation>الأدوات</translation>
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
</context>
</TS>
