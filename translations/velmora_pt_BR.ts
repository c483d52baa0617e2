<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About the Author</source>
        <translation>Sobre o autor</translation>
    </message>
    <message>
        <source>Author:  The Velmora developers</source>
        <translation>Autor:  a equipe do Velmora</translation>
    </message>
    <message>
        <source>Welcome to this program!  If you find it useful please consider a donation.</source>
        <translation>Bem-vindo a este programa!  Se ele for útil para você, considere fazer uma doação.</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>In the subject line put:</source>
        <translation>No assunto, escreva:</translation>
    </message>
    <message>
        <source>Donation</source>
        <translation>Doação</translation>
    </message>
    <message>
        <source>Subject line</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>From that email I will respond with an address.</source>
        <translation>A esse e-mail responderei com um endereço.</translation>
    </message>
    <message>
        <source>Thanks in advance for any support offered!</source>
        <translation>Obrigado desde já por qualquer apoio!</translation>
    </message>
</context>
<context>
    <name>CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Combinar provas</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nome da prova</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder )</source>
        <translation>( salva na pasta &quot;c:\Test\Tests\NewTest&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caracteres não permitidos:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nome da nova prova</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Total de questões:</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Total de questões</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Remover seleção</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Tests to combine</source>
        <translation>Provas a combinar</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Arquivos de provas (*.csv)</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>Another?</source>
        <extracomment>The button that starts another combination once one is written.</extracomment>
        <translation>Outra?</translation>
    </message>
    <message>
        <source>it is no longer a test file</source>
        <translation>não é mais um arquivo de prova</translation>
    </message>
    <message>
        <source>The test %1 cannot be combined: %2.

Nothing was written. Remove it from the list and press Load again.</source>
        <translation>A prova %1 não pode ser combinada: %2.

Nada foi gravado. Remova-a da lista e pressione Carregar novamente.</translation>
    </message>
    <message>
        <source>The combined test %1 could not be written: %2.

Your list of tests is kept; press Load again once the file can be written.</source>
        <translation>Não foi possível gravar a prova combinada %1: %2.

Sua lista de provas foi mantida; pressione Carregar novamente quando o arquivo puder ser gravado.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written into %1.</source>
        <translation>
            <numerusform>%n pergunta gravada em %1.</numerusform>
            <numerusform>%n perguntas gravadas em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Combined from %n test(s).</source>
        <translation>
            <numerusform>Combinado a partir de %n teste.</numerusform>
            <numerusform>Combinado a partir de %n testes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Press %1 to close, %2 to combine again.</source>
        <translation>Pressione %1 para fechar, %2 para combinar novamente.</translation>
    </message>
    <message numerus="yes">
        <source>%1 added: %n test(s) in the list</source>
        <translation>
            <numerusform>%1 adicionado: %n teste na lista</numerusform>
            <numerusform>%1 adicionado: %n testes na lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogPrompt</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Salvar resultados como</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Resultados (*.csv);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <translation>%1, nível %2</translation>
    </message>
    <message>
        <source>%1, open folder</source>
        <translation>%1, pasta aberta</translation>
    </message>
</context>
<context>
    <name>LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Carregar arquivo de prova</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Arquivos de provas (*.csv)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Velmora cannot start: %1.</source>
        <translation>O Velmora não pode iniciar: %1.</translation>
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
        <translation>Criador de provas do Velmora</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Nota - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mínimo de 6 questões, máximo de 300 questões (pode variar).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Aspas duplas (&quot;) serão trocadas por simples (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;c:\Test\Tests\NewTest&quot; folder  )</source>
        <translation>( salva na pasta &quot;c:\Test\Tests\NewTest&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nome da prova - caracteres não permitidos:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nome da prova</translation>
    </message>
    <message>
        <source>Stationary Part of Question</source>
        <translation>Parte fixa da questão</translation>
    </message>
    <message>
        <source>Fluid Part of Question</source>
        <translation>Parte variável da questão</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(A capital de : )</translation>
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
        <translation>Número da questão</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Parte fixa da questão</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Parte variável da questão</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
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
        <translation>Partes fixas guardadas</translation>
    </message>
    <message>
        <source>Stored fluid parts</source>
        <translation>Partes variáveis guardadas</translation>
    </message>
    <message>
        <source>Stored answers</source>
        <translation>Respostas guardadas</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Co&amp;mbinar provas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your questions are kept. Press DONE again once the problem is fixed.</source>
        <translation>Não foi possível salvar a prova como %1: %2.

Suas questões foram mantidas. Pressione PRONTO novamente quando o problema for resolvido.</translation>
    </message>
    <message>
        <source>Question %1 stored: %2 %3, answer %4.</source>
        <translation>Pergunta %1 armazenada: %2 %3, resposta %4.</translation>
    </message>
    <message>
        <source>Question %1: %2.</source>
        <translation>Pergunta %1: %2.</translation>
    </message>
    <message>
        <source>type its fluid part</source>
        <translation>digite a parte variável</translation>
    </message>
    <message>
        <source>type its stationary part</source>
        <translation>digite a parte fixa</translation>
    </message>
    <message numerus="yes">
        <source>The test &quot;%1&quot; with %n question(s) was saved as %2.</source>
        <translation>
            <numerusform>O teste &quot;%1&quot; com %n pergunta foi salvo como %2.</numerusform>
            <numerusform>O teste &quot;%1&quot; com %n perguntas foi salvo como %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name typed, &quot;%1&quot;, is saved without its spaces and the characters a file name cannot hold (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>O nome digitado, &quot;%1&quot;, é salvo sem seus espaços e sem os caracteres que um nome de arquivo não aceita (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>não foi possível ler o arquivo até o fim</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>S E L E C T</source>
        <extracomment>The tall, narrow answer button: its letters are spaced so that each word wraps onto a line of its own and the caption reads down the button.</extracomment>
        <translation>E S C O L H E R</translation>
    </message>
    <message>
        <source>DONE</source>
        <extracomment>The answer button once a choice is picked: pressing it gives the answer.</extracomment>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The score shown beside the question: the percent and its sign.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>The tall, narrow button that shows the next question.</extracomment>
        <translation>PRÓXIMA</translation>
    </message>
    <message>
        <source>Test complete: %1 of %2 right, %3 %</source>
        <translation>Prova concluída: %1 de %2 certas, %3 %</translation>
    </message>
    <message>
        <source>, your choice</source>
        <translation>, sua escolha</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <translation>, a resposta certa</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Alternativa %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choice %1 text</source>
        <translation>Texto da alternativa %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <translation>Questão %1 de %2: %3</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>result</comment>
        <extracomment>What a screen reader says after a right answer.</extracomment>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1</source>
        <translation>Errado, a resposta é %1</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1

Reason: %2.

Retry writes them again (for instance once the disk has room), Save As... writes them to a file you choose, Discard drops them.</source>
        <translation>Não foi possível salvar os resultados em
%1

Motivo: %2.

Tentar de novo grava-os outra vez (por exemplo, quando houver espaço no disco), Salvar como... grava-os num arquivo que você escolher, Descartar os descarta.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Answers correct</source>
        <translation>Respostas certas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Questões respondidas</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Título da prova</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Nota - mínimo de 6, máximo de 300 questões (pode variar).</translation>
    </message>
    <message>
        <source>Percent correct</source>
        <translation>Porcentagem de acertos</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Passo 1.  Digite o nome do aluno.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Passo 2.  Carregue a prova.  (Arquivo--&gt;Fazer prova--&gt;Unidade, pasta e prova)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Passo 3.  Escolha “Ordem” ou “Aleatória”.</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número da questão</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de questões</translation>
    </message>
    <message>
        <source>Larger question text</source>
        <translation>Aumentar o texto da questão</translation>
    </message>
    <message>
        <source>Smaller question text</source>
        <translation>Diminuir o texto da questão</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Larger question subject</source>
        <translation>Aumentar o assunto da questão</translation>
    </message>
    <message>
        <source>Smaller question subject</source>
        <translation>Diminuir o assunto da questão</translation>
    </message>
    <message>
        <source>Question subject</source>
        <translation>Assunto da questão</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Questão anterior</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Próxima questão</translation>
    </message>
    <message>
        <source>Smaller answer text</source>
        <translation>Diminuir o texto das respostas</translation>
    </message>
    <message>
        <source>Larger answer text</source>
        <translation>Aumentar o texto das respostas</translation>
    </message>
    <message>
        <source>Choice 1</source>
        <translation>Alternativa 1</translation>
    </message>
    <message>
        <source>Choice 2</source>
        <translation>Alternativa 2</translation>
    </message>
    <message>
        <source>Choice 3</source>
        <translation>Alternativa 3</translation>
    </message>
    <message>
        <source>Choice 4</source>
        <translation>Alternativa 4</translation>
    </message>
    <message>
        <source>Choice 1 text</source>
        <translation>Texto da alternativa 1</translation>
    </message>
    <message>
        <source>Choice 2 text</source>
        <translation>Texto da alternativa 2</translation>
    </message>
    <message>
        <source>Choice 3 text</source>
        <translation>Texto da alternativa 3</translation>
    </message>
    <message>
        <source>Choice 4 text</source>
        <translation>Texto da alternativa 4</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Começar ou próxima questão</translation>
    </message>
    <message>
        <source>Answer with the chosen choice</source>
        <translation>Responder com a alternativa escolhida</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>&amp;Fazer prova</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Criar prova</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Co&amp;mbinar provas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>The tall, narrow button that starts the test.</extracomment>
        <translation>COMEÇAR</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, right.</source>
        <translation>%1. Sua escolha: %2, certa.</translation>
    </message>
    <message>
        <source>%1. Your choice: %2, wrong. The right answer: %3.</source>
        <translation>%1. Sua escolha: %2, errada. A resposta certa: %3.</translation>
    </message>
    <message>
        <source>Dark &amp;Green Right Answer</source>
        <translation>Resposta certa em verde &amp;escuro</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReport</name>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <source>Analysed: %1</source>
        <translation>Analisado: %1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <translation>Prova %1</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questões</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Média %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Mediana %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>DP %</translation>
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
        <translation>EPM %</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Tentativa</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Questões, da mais difícil para a mais fácil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidade</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminação</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r item-total</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Escolhas erradas</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>No attempt is chosen.</source>
        <translation>Nenhuma tentativa foi escolhida.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassWindow</name>
    <message>
        <source>Velmora Class Results</source>
        <translation>Resultados da turma do Velmora</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visões</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>Tur&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Tests</source>
        <translation>Test&amp;es</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questões</translation>
    </message>
    <message>
        <source>Questi&amp;ons</source>
        <translation>Questõe&amp;s</translation>
    </message>
    <message>
        <source>&amp;Student</source>
        <translation>A&amp;luno</translation>
    </message>
    <message>
        <source>Reading the results folders...</source>
        <translation>Lendo as pastas de resultados...</translation>
    </message>
    <message>
        <source>S&amp;ince</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>U&amp;ntil</source>
        <translation>At&amp;é</translation>
    </message>
    <message>
        <source>All attempts</source>
        <translation>Todas as tentativas</translation>
    </message>
    <message>
        <source>First attempt</source>
        <translation>Primeira tentativa</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Última tentativa</translation>
    </message>
    <message>
        <source>Best attempt</source>
        <translation>Melhor tentativa</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>T&amp;est:</source>
        <translation>&amp;Teste:</translation>
    </message>
    <message>
        <source>St&amp;udent:</source>
        <translation>Al&amp;uno:</translation>
    </message>
    <message>
        <source>&amp;Attempts:</source>
        <translation>Tentat&amp;ivas:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>&amp;Imprimir relatório...</translation>
    </message>
    <message>
        <source>Save Report as P&amp;DF...</source>
        <translation>Salvar relatório como P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Report as &amp;Web Page...</source>
        <translation>Salvar relatório como página &amp;web...</translation>
    </message>
    <message>
        <source>Export &amp;Attempts (CSV)...</source>
        <translation>Exportar &amp;tentativas (CSV)...</translation>
    </message>
    <message>
        <source>Export &amp;Test Figures (CSV)...</source>
        <translation>Exportar números dos t&amp;estes (CSV)...</translation>
    </message>
    <message>
        <source>Export Q&amp;uestion Figures (CSV)...</source>
        <translation>Exportar números das q&amp;uestões (CSV)...</translation>
    </message>
    <message>
        <source>Export Answer &amp;Matrix (CSV)...</source>
        <translation>Exportar &amp;matriz de respostas (CSV)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Read Folders Again</source>
        <translation>&amp;Reler as pastas</translation>
    </message>
    <message>
        <source>Open &amp;Student</source>
        <translation>Abrir &amp;aluno</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Questão</translation>
    </message>
    <message>
        <source>Open in &amp;Editor</source>
        <translation>Abrir no &amp;editor</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas as provas</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>Todos os alunos</translation>
    </message>
    <message>
        <source>Attempts read: %1, from results files: %2</source>
        <translation>Tentativas lidas: %1, de arquivos de resultados: %2</translation>
    </message>
    <message>
        <source>the folder %1 is not there; it is watched until it returns</source>
        <translation>a pasta %1 não está lá; ela é observada até voltar</translation>
    </message>
    <message>
        <source>Could not be read: %1, the first: %2: %3</source>
        <translation>Não puderam ser lidos: %1, o primeiro: %2: %3</translation>
    </message>
    <message>
        <source>Arrived in the last %1 minutes: %2</source>
        <translation>Chegados nos últimos %1 minutos: %2</translation>
    </message>
    <message>
        <source>%1 lies in a results folder this window reads; choose another folder.</source>
        <translation>%1 está numa pasta de resultados que esta janela lê; escolha outra pasta.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Gravado: %1</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Salvar relatório como PDF</translation>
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
        <translation>Não foi possível gerar o relatório: %1</translation>
    </message>
    <message>
        <source>Save Report as Web Page</source>
        <translation>Salvar relatório como página web</translation>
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
        <translation>Exportar tentativas</translation>
    </message>
    <message>
        <source>attempts.csv</source>
        <translation>attempts.csv</translation>
    </message>
    <message>
        <source>Export Test Figures</source>
        <translation>Exportar números das provas</translation>
    </message>
    <message>
        <source>tests.csv</source>
        <translation>tests.csv</translation>
    </message>
    <message>
        <source>Export Question Figures</source>
        <translation>Exportar números das questões</translation>
    </message>
    <message>
        <source>items.csv</source>
        <translation>items.csv</translation>
    </message>
    <message>
        <source>Export Answer Matrix</source>
        <translation>Exportar matriz de respostas</translation>
    </message>
    <message>
        <source>matrix.csv</source>
        <translation>matrix.csv</translation>
    </message>
    <message>
        <source>Tables (*.csv)</source>
        <translation>Tabelas (*.csv)</translation>
    </message>
    <message>
        <source>Choose a question in the Questions tab first.</source>
        <translation>Escolha primeiro uma questão na aba Questões.</translation>
    </message>
    <message>
        <source>No test file titled %1 holding this question was found in %2.</source>
        <translation>Nenhum arquivo de prova com o título %1 contendo esta questão foi encontrado em %2.</translation>
    </message>
    <message>
        <source>The test editor %1 could not be started.</source>
        <translation>Não foi possível iniciar o editor de provas %1.</translation>
    </message>
    <message>
        <source>Opened %1 at question %2 in the test editor.</source>
        <translation>%1 aberto na questão %2 no editor de provas.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Tentativa</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Feitas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Média %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Mediana %</translation>
    </message>
    <message>
        <source>SD %</source>
        <translation>DP %</translation>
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
        <translation>EPM %</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidade</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminação</translation>
    </message>
    <message>
        <source>Item-total r</source>
        <translation>r item-total</translation>
    </message>
    <message>
        <source>Wrong choices</source>
        <translation>Escolhas erradas</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Answer chosen</source>
        <translation>Resposta escolhida</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Choose a student in the class table and press Enter.</source>
        <translation>Escolha um aluno na tabela da turma e pressione Enter.</translation>
    </message>
    <message>
        <source>Answers of %1</source>
        <translation>Respostas de %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errada</translation>
    </message>
</context>
<context>
    <name>velmora::ItemCharts</name>
    <message>
        <source>No figures.</source>
        <translation>Sem números.</translation>
    </message>
    <message>
        <source>Facility per question</source>
        <translation>Facilidade por questão</translation>
    </message>
    <message>
        <source>Wrong choices picked</source>
        <translation>Escolhas erradas feitas</translation>
    </message>
    <message>
        <source>Wrong choice</source>
        <translation>Escolha errada</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Escolhida</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidade</translation>
    </message>
    <message>
        <source>Facility of the questions of %1, hardest first</source>
        <translation>Facilidade das questões de %1, da mais difícil para a mais fácil</translation>
    </message>
    <message>
        <source>Its figures are in the table of questions.</source>
        <translation>Os números estão na tabela de questões.</translation>
    </message>
    <message>
        <source>Wrong choices picked on %1</source>
        <translation>Escolhas erradas feitas em %1</translation>
    </message>
    <message>
        <source>Its figures are in the table beside it.</source>
        <translation>Os números estão na tabela ao lado.</translation>
    </message>
</context>
<context>
    <name>velmora::LookAgain</name>
    <message>
        <source>negative discrimination: stronger students got it wrong more often</source>
        <translation>discriminação negativa: os alunos mais fortes erraram com mais frequência</translation>
    </message>
    <message>
        <source>discrimination near zero</source>
        <translation>discriminação perto de zero</translation>
    </message>
    <message>
        <source>very easy (facility above 0.9)</source>
        <translation>muito fácil (facilidade acima de 0,9)</translation>
    </message>
    <message>
        <source>very hard (facility below 0.2)</source>
        <translation>muito difícil (facilidade abaixo de 0,2)</translation>
    </message>
</context>
<context>
    <name>velmora::QuestionTableModel</name>
    <message>
        <source>Stationary</source>
        <translation>Parte fixa</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Questão</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Editar célula</translation>
    </message>
    <message>
        <source>Change Title</source>
        <translation>Alterar título</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Inserir linha</translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation>Inserir linhas</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Excluir linha</translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>Excluir linhas</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Clear Cells</source>
        <translation>Limpar células</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Resposta errada 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Resposta errada 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Resposta errada 3</translation>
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
        <translation>Título da prova</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questões</translation>
    </message>
    <message>
        <source>&amp;Checker findings:</source>
        <translation>&amp;Achados do verificador:</translation>
    </message>
    <message>
        <source>Checker verdict</source>
        <translation>Veredito do verificador</translation>
    </message>
    <message>
        <source>Checker findings</source>
        <translation>Achados do verificador</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto a localizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Undo (%1)</source>
        <translation>Desfazer (%1)</translation>
    </message>
    <message>
        <source>Redo (%1)</source>
        <translation>Refazer (%1)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste as &amp;New Rows</source>
        <translation>Colar como linhas &amp;novas</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <translation>&amp;Linhas</translation>
    </message>
    <message>
        <source>Insert Row &amp;Above</source>
        <translation>Inserir linha &amp;acima</translation>
    </message>
    <message>
        <source>Insert Row &amp;Below</source>
        <translation>Inserir linha a&amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>&amp;Excluir linhas</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para ci&amp;ma</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover para bai&amp;xo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1[*] — Velmora Test Editor</source>
        <translation>%1[*] — Editor de provas do Velmora</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n row(s)</source>
        <translation>
            <numerusform>%n linha copiada</numerusform>
            <numerusform>%n linhas copiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n row(s); the cells right of the Answer column were left out</source>
        <translation>
            <numerusform>%n linha colada; as células à direita da coluna Resposta foram deixadas de fora</numerusform>
            <numerusform>%n linhas coladas; as células à direita da coluna Resposta foram deixadas de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell holds “%1”</source>
        <translation>Nenhuma célula contém “%1”</translation>
    </message>
    <message>
        <source>Found in question %1</source>
        <translation>Encontrado na questão %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>Velmora Test Editor</source>
        <translation>Editor de provas do Velmora</translation>
    </message>
    <message>
        <source>The test %1 has changes that are not saved.</source>
        <translation>A prova %1 tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them before starting a new test?</source>
        <translation>Salvá-las antes de começar uma nova prova?</translation>
    </message>
    <message>
        <source>Save them before opening another test?</source>
        <translation>Salvá-las antes de abrir outra prova?</translation>
    </message>
    <message>
        <source>Open Test</source>
        <translation>Abrir prova</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %n question(s) from %1</source>
        <translation>
            <numerusform>%n questão aberta de %1</numerusform>
            <numerusform>%n questões abertas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>; the text from line %1 on comes after the end record and is no part of the test</source>
        <translation>; o texto a partir da linha %1 vem depois do registro final e não faz parte da prova</translation>
    </message>
    <message>
        <source>%1 was read as %2. Its wrong answers are not kept: the program draws each question&apos;s choices from the other questions&apos; answers.</source>
        <translation>%1 foi lido como %2. Suas respostas erradas não são mantidas: o programa tira as alternativas de cada questão das respostas das outras questões.</translation>
    </message>
    <message numerus="yes">
        <source>

%n question(s) could not be taken:</source>
        <translation>
            <numerusform>

%n questão não pôde ser aproveitada:</numerusform>
            <numerusform>

%n questões não puderam ser aproveitadas:</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... e mais %1</translation>
    </message>
    <message>
        <source>

Of the questions taken, to look at:</source>
        <translation>

Das perguntas importadas, para verificar:</translation>
    </message>
    <message>
        <source>The test %1 would be saved as: %2</source>
        <translation>%1, salvo como teste: %2</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1 (question %2): %3</source>
        <translation>No teste como seria salvo, linha %1 (pergunta %2): %3</translation>
    </message>
    <message>
        <source>In the test as it would be saved, line %1: %2</source>
        <translation>No teste como seria salvo, linha %1: %2</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Salvar prova como</translation>
    </message>
    <message>
        <source>Velmora would not take this test as it stands: %1.</source>
        <translation>O Velmora não aceitaria esta prova como está: %1.</translation>
    </message>
    <message>
        <source>The checker&apos;s findings beside the table say why. Save it all the same?</source>
        <translation>Os achados do verificador ao lado da tabela dizem por quê. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
    <message>
        <source>%1 was changed on disk since it was opened here.</source>
        <translation>%1 foi alterado no disco desde que foi aberto aqui.</translation>
    </message>
    <message>
        <source>Saving writes over those changes. Save As writes this test to another file.</source>
        <translation>Salvar sobrescreve essas alterações. Salvar como grava esta prova em outro arquivo.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>%1 holds text from line %2 on, after its end record, which is no part of the test.</source>
        <translation>%1 contém texto a partir da linha %2, depois do registro final, que não faz parte da prova.</translation>
    </message>
    <message>
        <source>Saving leaves that text out. Save all the same?</source>
        <translation>Ao salvar, esse texto fica de fora. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.

Your changes are kept; save again once the problem is fixed, or save as another file.</source>
        <translation>Não foi possível salvar a prova como %1: %2.

Suas alterações foram mantidas; salve de novo quando o problema for resolvido, ou salve como outro arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n question(s) as %1</source>
        <translation>
            <numerusform>%n questão salva como %1</numerusform>
            <numerusform>%n questões salvas como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Save them before closing?</source>
        <translation>Salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>Save them before the session ends?</source>
        <translation>Salvá-las antes de a sessão terminar?</translation>
    </message>
    <message>
        <source>velmora-editor cannot start: %1</source>
        <translation>O velmora-editor não pode iniciar: %1</translation>
    </message>
    <message>
        <source>Tests and question banks (*.csv *.txt *.gift *.xml *.tsv);;Tests (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Sheets (*.csv *.tsv);;All files (*)</source>
        <translation>Provas e bancos de questões (*.csv *.txt *.gift *.xml *.tsv);;Provas (*.csv);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML (*.xml);;Planilhas (*.csv *.tsv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Provas (*.csv)</translation>
    </message>
    <message>
        <source>GIFT question banks (*.gift)</source>
        <translation>Bancos de questões GIFT (*.gift)</translation>
    </message>
    <message>
        <source>Aiken question banks (*.txt)</source>
        <translation>Bancos de questões Aiken (*.txt)</translation>
    </message>
    <message>
        <source>Moodle XML question banks (*.xml)</source>
        <translation>Bancos de questões Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Sheets of questions and answers (*.tsv)</source>
        <translation>Planilhas de questões e respostas (*.tsv)</translation>
    </message>
    <message>
        <source>The test cannot be saved as %1: %2.</source>
        <translation>A prova não pode ser salva como %1: %2.</translation>
    </message>
    <message>
        <source>The test could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar a prova como %1: %2.</translation>
    </message>
    <message>
        <source>Saved %1 questions as %2 in %3.</source>
        <translation>%1 questões salvas como %2 em %3.</translation>
    </message>
    <message>
        <source>Each question&apos;s three wrong answers were drawn from the other questions&apos; answers.</source>
        <translation>As três respostas erradas de cada questão foram tiradas das respostas das outras questões.</translation>
    </message>
    <message>
        <source>Editing %1: %2</source>
        <translation>Editando %1: %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeito</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Refeito</translation>
    </message>
    <message>
        <source>%1: question %2: %3</source>
        <translation>%1: pergunta %2: %3</translation>
    </message>
    <message>
        <source>Each question&apos;s own wrong answers were written, and those it lacks drawn from the other questions&apos; answers.</source>
        <translation>As respostas erradas próprias de cada questão foram escritas, e as que faltam foram tiradas das respostas das outras questões.</translation>
    </message>
</context>
</TS>
