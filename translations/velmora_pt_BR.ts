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
    <name>ImportReasons</name>
    <message>
        <source>%1; the question of line %2 is left out</source>
        <comment>%1 is why, said of another line</comment>
        <translation>%1; a pergunta da linha %2 fica de fora</translation>
    </message>
    <message>
        <source>the question has fewer than two choices (&quot;A. ...&quot;)</source>
        <translation>a pergunta tem menos de duas alternativas (&quot;A. ...&quot;)</translation>
    </message>
    <message>
        <source>the ANSWER line names no choice letter</source>
        <translation>a linha ANSWER não indica nenhuma letra de alternativa</translation>
    </message>
    <message>
        <source>several right answers (%1)</source>
        <comment>%1: the letters the ANSWER line names</comment>
        <translation>várias respostas certas (%1)</translation>
    </message>
    <message>
        <source>the ANSWER %1 is none of the choices</source>
        <translation>ANSWER %1 não corresponde a nenhuma das alternativas</translation>
    </message>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>uma linha ANSWER sem pergunta</translation>
    </message>
    <message>
        <source>the choice %1 is given twice</source>
        <translation>a alternativa %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the question has no ANSWER line before the next question (line %1)</source>
        <translation>a pergunta não tem linha ANSWER antes da próxima pergunta (linha %1)</translation>
    </message>
    <message>
        <source>the line is neither a choice (&quot;A. ...&quot;) nor the ANSWER line</source>
        <translation>a linha não é nem uma alternativa (&quot;A. ...&quot;) nem a linha ANSWER</translation>
    </message>
    <message>
        <source>the question has no ANSWER line</source>
        <translation>a pergunta não tem linha ANSWER</translation>
    </message>
    <message>
        <source>an essay question (no answers)</source>
        <translation>uma pergunta dissertativa (sem respostas)</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>uma pergunta numérica</translation>
    </message>
    <message>
        <source>a true/false question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>uma pergunta de verdadeiro/falso</translation>
    </message>
    <message>
        <source>the answers do not start with &quot;=&quot; or &quot;~&quot;</source>
        <translation>as respostas não começam com &quot;=&quot; ou &quot;~&quot;</translation>
    </message>
    <message>
        <source>a matching question</source>
        <comment>why a question is left out: its kind</comment>
        <translation>uma pergunta de associação</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>várias respostas certas</translation>
    </message>
    <message>
        <source>a short answer with several accepted answers</source>
        <translation>uma resposta curta com várias respostas aceitas</translation>
    </message>
    <message>
        <source>several right answers, each of partial credit</source>
        <translation>várias respostas certas, cada uma com pontuação parcial</translation>
    </message>
    <message>
        <source>no answer of full credit, only one of partial credit</source>
        <translation>nenhuma resposta com pontuação total, só uma com pontuação parcial</translation>
    </message>
    <message>
        <source>no right answer (&quot;=&quot;)</source>
        <translation>nenhuma resposta certa (&quot;=&quot;)</translation>
    </message>
    <message>
        <source>the title&apos;s &quot;::&quot; is not closed</source>
        <translation>o &quot;::&quot; do título não é fechado</translation>
    </message>
    <message>
        <source>no answers in braces: a description, not a question</source>
        <translation>nenhuma resposta entre chaves: uma descrição, não uma pergunta</translation>
    </message>
    <message>
        <source>the &quot;{&quot; of the answers is not closed</source>
        <translation>a &quot;{&quot; das respostas não é fechada</translation>
    </message>
    <message>
        <source>a &quot;{&quot; inside the answers (written \{ as text)</source>
        <translation>uma &quot;{&quot; dentro das respostas (como texto, escreve-se \{)</translation>
    </message>
    <message>
        <source>the question of line %1 follows it without a blank line between them; GIFT parts questions by blank lines</source>
        <translation>a pergunta da linha %1 vem logo depois, sem uma linha em branco entre elas; o GIFT separa as perguntas por linhas em branco</translation>
    </message>
    <message>
        <source>several answer blocks: an embedded-answers question</source>
        <translation>vários blocos de respostas: uma pergunta de respostas incorporadas</translation>
    </message>
    <message>
        <source>held in the file</source>
        <comment>a picture without a name, in: the picture %1 is not shown</comment>
        <translation>contida no arquivo</translation>
    </message>
    <message>
        <source>its HTML nests elements more than %1 deep; it is not read</source>
        <translation>seu HTML aninha elementos em mais de %1 níveis; ele não é lido</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>uma pergunta dissertativa</translation>
    </message>
    <message>
        <source>a description, not a question</source>
        <translation>uma descrição, não uma pergunta</translation>
    </message>
    <message>
        <source>an embedded-answers (Cloze) question</source>
        <translation>uma pergunta de respostas incorporadas (Cloze)</translation>
    </message>
    <message>
        <source>a question of type &quot;%1&quot;</source>
        <translation>uma pergunta do tipo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no answer of fraction 100</source>
        <translation>nenhuma resposta com fraction 100</translation>
    </message>
    <message>
        <source>the question has no text</source>
        <translation>a pergunta não tem texto</translation>
    </message>
    <message>
        <source>the question has no right answer</source>
        <translation>a pergunta não tem resposta certa</translation>
    </message>
    <message>
        <source>a text that is exactly &quot;EOT&quot; would end the test there</source>
        <translation>um texto que seja exatamente &quot;EOT&quot; encerraria a prova ali</translation>
    </message>
    <message>
        <source>the TeX %1 is kept as written; the program shows it as it stands, not as a formula</source>
        <translation>o TeX %1 é mantido como foi escrito; o programa o mostra como está, não como fórmula</translation>
    </message>
    <message>
        <source>the question has %1 different wrong answers; the first %2 are kept: %3</source>
        <translation>a pergunta tem %1 respostas erradas diferentes; as %2 primeiras são mantidas: %3</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; one answer of partial credit counted as wrong</source>
        <translation>a resposta com pontuação total é tomada como a certa; uma resposta com pontuação parcial é contada como errada</translation>
    </message>
    <message>
        <source>the answer of full credit is taken as the right one; %1 answers of partial credit counted as wrong</source>
        <translation>a resposta com pontuação total é tomada como a certa; %1 respostas com pontuação parcial são contadas como erradas</translation>
    </message>
    <message>
        <source>the picture %1 is not shown; the question may need it</source>
        <translation>a imagem %1 não é exibida; a pergunta pode precisar dela</translation>
    </message>
    <message>
        <source>the row holds %1 cells, not %2</source>
        <translation>a linha tem %1 células, não %2</translation>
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
    <name>velmora::CheckFindings</name>
    <message>
        <source>ok</source>
        <extracomment>The checker&apos;s verdict on a test file: the program takes it.</extracomment>
        <translation>ok</translation>
    </message>
    <message>
        <source>ok with warnings</source>
        <extracomment>The checker&apos;s verdict on a test file.</extracomment>
        <translation>ok, com avisos</translation>
    </message>
    <message>
        <source>cannot be taken as intended</source>
        <extracomment>The checker&apos;s verdict: the program takes the test, but reads its records out of step with its lines.</extracomment>
        <translation>não pode ser feita como pretendido</translation>
    </message>
    <message>
        <source>cannot be taken</source>
        <extracomment>The checker&apos;s verdict: the program does not take the test.</extracomment>
        <translation>não pode ser feita</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>aviso</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>The kind of a checker&apos;s finding, as a compiler says it.</extracomment>
        <translation>nota</translation>
    </message>
    <message>
        <source>separated by semicolons</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>separado por ponto e vírgula</translation>
    </message>
    <message>
        <source>separated by tabs</source>
        <extracomment>Stands in the verdict line for the test&apos;s name and counts.</extracomment>
        <translation>separado por tabulações</translation>
    </message>
    <message>
        <source>test %1 without the number column</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>prova %1 sem a coluna de números</translation>
    </message>
    <message>
        <source>no test</source>
        <translation>nenhuma prova</translation>
    </message>
    <message numerus="yes">
        <source>test %1, %2 question record(s), %3 used</source>
        <extracomment>%1 is the test&apos;s name in quotes, %2 the question records read, %3 those the program uses.</extracomment>
        <translation>
            <numerusform>prova %1, registros de questões: %2, usados: %3</numerusform>
            <numerusform>prova %1, registros de questões: %2, usados: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>no question</source>
        <translation>nenhuma questão</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of question numbers, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last number to those before it, as in &quot;questions 1 to 3, 7 and 9&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between question numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>question %1</source>
        <extracomment>%1 is one question&apos;s number.</extracomment>
        <translation>a questão %1</translation>
    </message>
    <message>
        <source>questions %1</source>
        <extracomment>%1 lists question numbers, as in &quot;1 to 3, 7 and 9&quot;.</extracomment>
        <translation>as questões %1</translation>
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
        <translation>; os registros continuam fora de compasso com as linhas até a linha %1</translation>
    </message>
    <message>
        <source>; save the file as CSV separated by commas, or make a test of its columns with velmora-convert --from sheet</source>
        <extracomment>Goes on a sentence on a file separated by semicolons or tabs. Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>; salve o arquivo como CSV separado por vírgulas, ou faça uma prova com suas colunas usando velmora-convert --from sheet</translation>
    </message>
    <message>
        <source>the file is empty: it is no test</source>
        <translation>o arquivo está vazio: não é uma prova</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the file is no test</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>o primeiro campo é %1, não &quot;BOT&quot;: o arquivo não é uma prova</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;BOT&quot;: the program takes the file for no test, since letter case and spaces count</source>
        <extracomment>%1 is the file&apos;s first field in quotes; &quot;BOT&quot; is a word of the file, kept.</extracomment>
        <translation>o primeiro campo é %1, não &quot;BOT&quot;: o programa não toma o arquivo por uma prova, pois maiúsculas e espaços contam</translation>
    </message>
    <message>
        <source>field %1 of this record is longer than %2 characters: the program keeps only its first %2</source>
        <extracomment>%1 is a field&apos;s number (1 to 4), %2 the most characters the program keeps.</extracomment>
        <translation>o campo %1 deste registro tem mais de %2 caracteres: o programa guarda só os primeiros %2</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break, which the results file cannot hold: the program writes the texts of each question unquoted on one line of it</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>o campo %1 deste registro contém uma quebra de linha, que o arquivo de resultados não comporta: o programa escreve os textos de cada questão sem aspas numa só linha dele</translation>
    </message>
    <message>
        <source>field %1 of this record holds a line break</source>
        <extracomment>%1 is a field&apos;s number (1 to 4).</extracomment>
        <translation>o campo %1 deste registro contém uma quebra de linha</translation>
    </message>
    <message>
        <source>the text %1 after the closing quote of field %2 is dropped (a double quote inside a quoted field is written as two)</source>
        <extracomment>%1 is the text dropped, in quotes; %2 a field&apos;s number (1 to 4).</extracomment>
        <translation>o texto %1 após as aspas de fechamento do campo %2 é descartado (aspas dentro de um campo entre aspas escrevem-se duplas)</translation>
    </message>
    <message>
        <source>the first field is %1, not &quot;EOT&quot;: this record is read as a question, not as the end of the questions</source>
        <extracomment>%1 is the field in quotes; &quot;EOT&quot;, the file&apos;s end record, is kept.</extracomment>
        <translation>o primeiro campo é %1, não &quot;EOT&quot;: este registro é lido como uma questão, não como o fim das questões</translation>
    </message>
    <message>
        <source>the first line is separated by semicolons, not commas: the program reads only commas as separators</source>
        <translation>a primeira linha está separada por ponto e vírgula, não por vírgulas: o programa lê apenas vírgulas como separadores</translation>
    </message>
    <message>
        <source>the first line is separated by tabs, not commas: the program reads only commas as separators</source>
        <translation>a primeira linha está separada por tabulações, não por vírgulas: o programa lê apenas vírgulas como separadores</translation>
    </message>
    <message>
        <source>field %1 of the header is &quot;EOT&quot;: the questions end at the header itself, so the test has no questions</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>o campo %1 do cabeçalho é &quot;EOT&quot;: as questões terminam no próprio cabeçalho, então a prova não tem questões</translation>
    </message>
    <message>
        <source>the questions end at the end record</source>
        <translation>as questões terminam no registro final</translation>
    </message>
    <message>
        <source>field %1 of this record is &quot;EOT&quot;: the questions end here, and this record is no question</source>
        <extracomment>%1 is a field&apos;s number (1 to 4); &quot;EOT&quot; is a word of the file, kept.</extracomment>
        <translation>o campo %1 deste registro é &quot;EOT&quot;: as questões terminam aqui, e este registro não é uma questão</translation>
    </message>
    <message>
        <source>the file ends inside this record, which is therefore no question</source>
        <translation>o arquivo termina dentro deste registro, que por isso não é uma questão</translation>
    </message>
    <message>
        <source>the file ends here without an end record (&quot;EOT&quot;,,,); the questions end with it</source>
        <extracomment>(&quot;EOT&quot;,,,) is the end record as the file holds it, kept.</extracomment>
        <translation>o arquivo termina aqui sem registro final (&quot;EOT&quot;,,,); as questões terminam com ele</translation>
    </message>
    <message numerus="yes">
        <source>the text from here on (%1 line(s)) comes after the end of the questions and is never read</source>
        <extracomment>%1 is the number of lines.</extracomment>
        <translation>
            <numerusform>o texto daqui em diante (%1 linha) vem depois do fim das questões e nunca é lido</numerusform>
            <numerusform>o texto daqui em diante (%1 linhas) vem depois do fim das questões e nunca é lido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the test has %1 question(s), fewer than %2: the program ends when the test is loaded</source>
        <extracomment>%1 is the test&apos;s questions, %2 the fewest a test needs.</extracomment>
        <translation>
            <numerusform>a prova tem %1 questão, menos de %2: o programa termina ao carregar a prova</numerusform>
            <numerusform>a prova tem %1 questões, menos de %2: o programa termina ao carregar a prova</numerusform>
        </translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: question %2, from here on, is left out</source>
        <extracomment>%1 is the most questions the program uses, %2 the question left out.</extracomment>
        <translation>o programa usa só as primeiras %1 questões: a questão %2, daqui em diante, fica de fora</translation>
    </message>
    <message>
        <source>the program uses only the first %1 questions: the %2 questions from here on (%3 to %4) are left out</source>
        <extracomment>%1 is the most questions the program uses, %2 how many are left out, %3 and %4 the first and last of them.</extracomment>
        <translation>o programa usa só as primeiras %1 questões: as %2 questões daqui em diante (%3 a %4) ficam de fora</translation>
    </message>
    <message>
        <source>the text is read as %1</source>
        <extracomment>%1 names a text encoding, such as UTF-8.</extracomment>
        <translation>o texto é lido como %1</translation>
    </message>
    <message numerus="yes">
        <source>too few different answers: %1 cannot be offered three wrong choices that differ from its (their) own answer and from each other (the answers hold %2 different non-empty texts); the program ends when the test is loaded</source>
        <extracomment>%1 names the questions (&quot;questions 1 to 3&quot;), %2 is a number of answers.</extracomment>
        <translation>
            <numerusform>poucas respostas diferentes: não é possível oferecer a %1 três opções erradas diferentes da própria resposta e entre si (as respostas têm %2 textos não vazios diferentes); o programa termina ao carregar a prova</numerusform>
            <numerusform>poucas respostas diferentes: não é possível oferecer a %1 três opções erradas diferentes da própria resposta e entre si (as respostas têm %2 textos não vazios diferentes); o programa termina ao carregar a prova</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 have the same fluid part %2: the program records the answer of question %3, %4, as the correct answer of each of them</source>
        <extracomment>%1 names the questions (&quot;questions 2 and 5&quot;), %2 their fluid part in quotes, %3 the last of them and %4 its answer in quotes.</extracomment>
        <translation>%1 têm a mesma parte variável %2: o programa registra a resposta da questão %3, %4, como a resposta certa de cada uma</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: neither is offered it as a wrong choice</source>
        <extracomment>%1 names two questions (&quot;questions 2 and 5&quot;), %2 their answer in quotes.</extracomment>
        <translation>%1 têm a mesma resposta %2: a nenhuma das duas ela é oferecida como opção errada</translation>
    </message>
    <message>
        <source>%1 have the same answer %2: none is offered it as a wrong choice</source>
        <extracomment>%1 names three or more questions, %2 their answer in quotes.</extracomment>
        <translation>%1 têm a mesma resposta %2: a nenhuma delas ela é oferecida como opção errada</translation>
    </message>
    <message>
        <source>line %1 holds fewer than four fields: this record takes its missing fields from line %2</source>
        <extracomment>%1 and %2 are line numbers.</extracomment>
        <translation>a linha %1 tem menos de quatro campos: este registro toma os campos que faltam da linha %2</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields: this record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>a linha %1 tem mais de quatro campos: este registro começa depois do quarto</translation>
    </message>
    <message>
        <source>line %1 holds more than four fields and those after the fourth are not all empty: the next record begins after the fourth</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>a linha %1 tem mais de quatro campos e os depois do quarto não estão todos vazios: o registro seguinte começa depois do quarto</translation>
    </message>
    <message>
        <source>the record of wrong answers names %1, which is the number of no question (the questions are 1 to %2)</source>
        <extracomment>%1 is the number the record gives, in quotes; %2 the number of questions.</extracomment>
        <translation>o registro de respostas erradas cita %1, que não é o número de nenhuma questão (as questões vão de 1 a %2)</translation>
    </message>
    <message>
        <source>a second record of wrong answers for question %1</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>um segundo registro de respostas erradas para a questão %1</translation>
    </message>
    <message>
        <source>the record of wrong answers for question %1 has an empty wrong answer (at least one, the given ones first)</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>o registro de respostas erradas da questão %1 tem uma resposta errada vazia (pelo menos uma, as dadas primeiro)</translation>
    </message>
    <message>
        <source>the wrong answer %1 of question %2 is its right answer</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>a resposta errada %1 da questão %2 é a sua resposta certa</translation>
    </message>
    <message>
        <source>the wrong answer %1 is given twice for question %2</source>
        <extracomment>%1 is the wrong answer in quotes, %2 a question&apos;s number.</extracomment>
        <translation>a resposta errada %1 aparece duas vezes para a questão %2</translation>
    </message>
    <message>
        <source>this record of wrong answers is not one line of four fields</source>
        <translation>este registro de respostas erradas não é uma linha de quatro campos</translation>
    </message>
    <message>
        <source>the file ends before the end of the wrong answers (&quot;EOW&quot;,,,): the block is cut</source>
        <extracomment>(&quot;EOW&quot;,,,) ends the wrong answers in the file, kept.</extracomment>
        <translation>o arquivo termina antes do fim das respostas erradas (&quot;EOW&quot;,,,): o bloco está cortado</translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers of %1 question(s) follow the end record: each is offered its own, and draws only the ones it lacks</source>
        <extracomment>%1 is a number of questions.</extracomment>
        <translation>
            <numerusform>as respostas erradas de %1 questão seguem o registro final: a cada uma são oferecidas as suas, e ela sorteia só as que faltam</numerusform>
            <numerusform>as respostas erradas de %1 questões seguem o registro final: a cada uma são oferecidas as suas, e ela sorteia só as que faltam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more flaws in the wrong answers</source>
        <extracomment>%1 is a number of flaws not listed.</extracomment>
        <translation>
            <numerusform>e mais %1 defeito nas respostas erradas</numerusform>
            <numerusform>e mais %1 defeitos nas respostas erradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the wrong answers after the end record have %1 flaw(s): the program leaves them all out and draws every question&apos;s wrong choices from the other questions&apos; answers</source>
        <extracomment>%1 is a number of flaws.</extracomment>
        <translation>
            <numerusform>as respostas erradas após o registro final têm %1 defeito: o programa deixa todas de fora e sorteia as opções erradas de cada questão entre as respostas das outras</numerusform>
            <numerusform>as respostas erradas após o registro final têm %1 defeitos: o programa deixa todas de fora e sorteia as opções erradas de cada questão entre as respostas das outras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %1 more like the one on line %2</source>
        <extracomment>%1 is a number of findings not listed, %2 a line number.</extracomment>
        <translation>
            <numerusform>e mais %1 como o da linha %2</numerusform>
            <numerusform>e mais %1 como o da linha %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the number column seems to be missing: every question line holds three fields, and the program reads four to a record (number, stationary part, fluid part, answer), so the records run across the lines</source>
        <translation>a coluna de números parece faltar: cada linha de questão tem três campos, e o programa lê quatro por registro (número, parte fixa, parte variável, resposta), então os registros atravessam as linhas</translation>
    </message>
    <message>
        <source>the file looks like questions and answers in columns: velmora-convert --from sheet makes a test of it</source>
        <extracomment>Keep &quot;velmora-convert --from sheet&quot;, a command.</extracomment>
        <translation>o arquivo parece ter questões e respostas em colunas: velmora-convert --from sheet faz uma prova com ele</translation>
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
            <numerusform>%1 e mais %2</numerusform>
            <numerusform>%1 e mais %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line(s) %1 is (are) empty: the program reads an empty line as one empty field, so the records after it are out of step with the lines</source>
        <extracomment>%1 lists line numbers.</extracomment>
        <translation>
            <numerusform>a linha %1 está vazia: o programa lê uma linha vazia como um campo vazio, então os registros depois dela ficam fora de compasso com as linhas</numerusform>
            <numerusform>as linhas %1 estão vazias: o programa lê uma linha vazia como um campo vazio, então os registros depois delas ficam fora de compasso com as linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>the stationary part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>a parte fixa da questão %1 está vazia</translation>
    </message>
    <message>
        <source>the stationary part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>a parte fixa da questão %1, %2, tem um espaço no início ou no fim</translation>
    </message>
    <message>
        <source>the fluid part of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>a parte variável da questão %1 está vazia</translation>
    </message>
    <message>
        <source>the fluid part of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>a parte variável da questão %1, %2, tem um espaço no início ou no fim</translation>
    </message>
    <message>
        <source>the answer of question %1 is empty</source>
        <extracomment>%1 is a question&apos;s number.</extracomment>
        <translation>a resposta da questão %1 está vazia</translation>
    </message>
    <message>
        <source>the answer of question %1, %2, has a space at its start or end</source>
        <extracomment>%1 is a question&apos;s number, %2 the text in quotes.</extracomment>
        <translation>a resposta da questão %1, %2, tem um espaço no início ou no fim</translation>
    </message>
    <message>
        <source>the test name is empty</source>
        <translation>o nome da prova está vazio</translation>
    </message>
    <message>
        <source>the test name, %1, has a space at its start or end</source>
        <extracomment>%1 is the test&apos;s name in quotes.</extracomment>
        <translation>o nome da prova, %1, tem um espaço no início ou no fim</translation>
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
    <name>velmora::Files</name>
    <message>
        <source>%1 is %2, not a regular file; it is left as it is</source>
        <translation>%1 é %2, não um arquivo comum; nada é alterado nele</translation>
    </message>
    <message>
        <source>the drive is not available</source>
        <translation>a unidade não está disponível</translation>
    </message>
    <message>
        <source>%1 was replaced by something else while it was being written</source>
        <translation>%1 foi substituído por outra coisa enquanto era escrito</translation>
    </message>
    <message>
        <source>the bytes to write could not be made</source>
        <translation>não foi possível gerar os bytes a gravar</translation>
    </message>
    <message>
        <source>the file cannot be locked: %1</source>
        <translation>o arquivo não pode ser bloqueado: %1</translation>
    </message>
    <message>
        <source>another program kept the file in use for more than %1 seconds</source>
        <translation>outro programa manteve o arquivo em uso por mais de %1 segundos</translation>
    </message>
    <message>
        <source>the file kept being replaced or removed while it was opened</source>
        <translation>o arquivo foi substituído ou removido repetidamente enquanto era aberto</translation>
    </message>
    <message>
        <source>no program is reading from the FIFO %1</source>
        <translation>nenhum programa está lendo do FIFO %1</translation>
    </message>
    <message>
        <source>there is no home folder to keep the tests and results in: HOME is not set and the user database has no home folder for user %1</source>
        <translation>não há pasta pessoal para guardar as provas e os resultados: HOME não está definido e o banco de usuários não tem pasta pessoal para o usuário %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the file name is too long: %1 bytes, where the file system allows %2</source>
        <translation>o nome do arquivo é longo demais: %1 bytes, onde o sistema de arquivos permite %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>there is no right to write in the folder %1</source>
        <translation>não há permissão para gravar na pasta %1</translation>
    </message>
    <message>
        <source>there is no right to write to the file %1</source>
        <translation>não há permissão para gravar no arquivo %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user made in a folder everyone may write to (user ID %2); it is not followed</source>
        <translation>%1 é um link simbólico que outro usuário criou numa pasta em que todos podem gravar (ID de usuário %2); ele não é seguido</translation>
    </message>
    <message>
        <source>%1 is a FIFO that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 é um FIFO que outro usuário criou numa pasta em que todos podem gravar (ID de usuário %2); ele não é usado</translation>
    </message>
    <message>
        <source>%1 is a file that another user made in a folder everyone may write to (user ID %2); it is not used</source>
        <translation>%1 é um arquivo que outro usuário criou numa pasta em que todos podem gravar (ID de usuário %2); ele não é usado</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>nada</translation>
    </message>
    <message>
        <source>a file</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>um arquivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>neither a file nor a folder (a device or a socket)</source>
        <comment>what is at a file&apos;s name</comment>
        <translation>nem um arquivo nem uma pasta (um dispositivo ou um socket)</translation>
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
    <name>velmora::ResultsReading</name>
    <message>
        <source>passed over: %1</source>
        <translation>ignorado: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>não pode ser lido: permissão negada</translation>
    </message>
    <message>
        <source>the next BOR record, on line %1</source>
        <translation>o próximo registro BOR, na linha %1</translation>
    </message>
    <message>
        <source>a line outside the BOR..EOR blocks, left out</source>
        <translation>uma linha fora dos blocos BOR..EOR, deixada de fora</translation>
    </message>
    <message>
        <source>the next BOR record comes first</source>
        <translation>chegar o próximo registro BOR</translation>
    </message>
    <message>
        <source>no results file: its first line is no BOR record</source>
        <translation>não é um arquivo de resultados: sua primeira linha não é um registro BOR</translation>
    </message>
    <message>
        <source>a line too long to be a results line; the block is left out</source>
        <translation>uma linha longa demais para ser de resultados; o bloco fica de fora</translation>
    </message>
    <message>
        <source>the header line of the block is missing or changed</source>
        <translation>a linha de cabeçalho do bloco falta ou foi alterada</translation>
    </message>
    <message>
        <source>the BOR record does not give score, student, time and test; the block is left out</source>
        <translation>o registro BOR não traz pontuação, aluno, hora e prova; o bloco fica de fora</translation>
    </message>
    <message>
        <source>a comma in the student&apos;s name or the test&apos;s title, and no single time stamp to tell them apart; the block is left out</source>
        <translation>uma vírgula no nome do aluno ou no título da prova, e nenhuma marca de hora única para separá-los; o bloco fica de fora</translation>
    </message>
    <message>
        <source>no question line %1 (number, result and eight texts); the block is left out</source>
        <translation>não há linha de questão %1 (número, resultado e oito textos); o bloco fica de fora</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more ways than are tried; it counts for the score only</source>
        <translation>questão %1: um texto contém uma vírgula e a linha se divide de mais maneiras do que as tentadas; conta só para a pontuação</translation>
    </message>
    <message>
        <source>question %1: a text holds a comma and the line splits in more than one way; it counts for the score only</source>
        <translation>questão %1: um texto contém uma vírgula e a linha se divide de mais de uma maneira; conta só para a pontuação</translation>
    </message>
    <message>
        <source>a block without questions, left out</source>
        <translation>um bloco sem questões, deixado de fora</translation>
    </message>
    <message>
        <source>a block cut off: no EOR record before %1; left out</source>
        <translation>um bloco cortado: não há registro EOR antes de %1; deixado de fora</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>o fim do arquivo</translation>
    </message>
    <message>
        <source>no results file: it is empty</source>
        <translation>não é um arquivo de resultados: está vazio</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>não pode ser lido até o fim: %1</translation>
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
    <message>
        <source>File Tools</source>
        <extracomment>The names of the tool bars, in the menu that shows or hides them.</extracomment>
        <translation>Ferramentas de arquivo</translation>
    </message>
    <message>
        <source>Undo Tools</source>
        <translation>Ferramentas de desfazer</translation>
    </message>
    <message>
        <source>Clipboard Tools</source>
        <translation>Ferramentas da área de transferência</translation>
    </message>
    <message>
        <source>Row Tools</source>
        <translation>Ferramentas de linhas</translation>
    </message>
    <message>
        <source>Find Tools</source>
        <translation>Ferramentas de busca</translation>
    </message>
</context>
</TS>
