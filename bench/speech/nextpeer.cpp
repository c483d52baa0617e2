// SPDX-License-Identifier: GPL-3.0-or-later
// The NEXT step of a test in plain Qt, the yardstick for what a screen reader is told of
// Velmora's: in a main window, as a program's window is (a screen reader treats it as a frame,
// not as a bare panel), the question as the title of a group box around four radio buttons,
// and a Next button that shows the next question with its choices cleared and puts the focus
// on the first choice. A choice is picked with Space and Tab goes on to Next, which Enter
// presses.
//   next_peer TESTFILE
// TESTFILE is a test of Velmora's format; the choices are each question's answer and the
// three answers after it.
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

namespace {

struct Question {
    QString asked;
    QString answer;
};

// The question lines of a test: "number","stationary","fluid","answer".
std::vector<Question> readTest(const QString& path) {
    std::vector<Question> questions;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return questions;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(line.trimmed()).split(QStringLiteral("\",\""));
        if (f.size() != 4 || f[0] == QLatin1String("\"BOT")) continue;
        questions.push_back({f[1] + f[2], f[3].chopped(1)});
    }
    return questions;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<Question> questions = readTest(argc > 1 ? app.arguments().at(1) : QString());
    if (questions.size() < 4) return 2;
    const int total = int(questions.size());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Next step in plain Qt"));
    auto* area = new QWidget;
    window.setCentralWidget(area);
    auto* layout = new QVBoxLayout(area);
    auto* panel = new QGroupBox;
    auto* panelLayout = new QVBoxLayout(panel);
    QButtonGroup choices;
    std::vector<QRadioButton*> radios;
    for (int i = 0; i < 4; ++i) {
        radios.push_back(new QRadioButton);
        choices.addButton(radios.back());
        panelLayout->addWidget(radios.back());
    }
    auto* next = new QPushButton(QStringLiteral("Next"));
    next->setAutoDefault(true);
    layout->addWidget(panel);
    layout->addWidget(next);

    int current = 0;
    const auto show = [&] {
        const Question& q = questions[size_t(current)];
        panel->setTitle(
            QStringLiteral("Question %1 of %2: %3").arg(current + 1).arg(total).arg(q.asked));
        for (int i = 0; i < 4; ++i)
            radios[size_t(i)]->setText(questions[size_t((current + i) % total)].answer);
        if (QAbstractButton* picked = choices.checkedButton()) {
            choices.setExclusive(false);
            picked->setChecked(false);
            choices.setExclusive(true);
        }
        radios[0]->setFocus();
    };
    QObject::connect(next, &QPushButton::clicked, [&] {
        current = (current + 1) % total;
        show();
    });
    show();
    window.show();
    return app.exec();
}
