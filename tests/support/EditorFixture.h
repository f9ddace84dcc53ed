#pragma once

#include "Card.h"
#include "FolderDialog.h"
#include "MessageBox.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The three windows as the program creates them, the editors sharing one card, with the folder dialog
// and message boxes answered by the test, and a temporary folder to save into.
class WindowsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        card = {};
        form1 = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>(card);
        form3 = std::make_unique<TForm3>(card);
        (void)TMessageBox::TakeRecorded();
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        EXPECT_FALSE(TFolderDialog::AnswerPending())
            << "a folder answer was given but no dialog asked for it";
        TFolderDialog::SetNextAnswer(std::nullopt);
    }

    template <typename T> static T* Find(QWidget* window, const char* name)
    {
        T* const control = window->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            ADD_FAILURE() << "no control " << name;
        return control;
    }
    static QSlider* Slider(QWidget* window, int n)
    {
        return Find<QSlider>(window, ("TrackBar" + std::to_string(n)).c_str());
    }
    static QString LabelText(QWidget* window, int n)
    {
        return Find<QLabel>(window, ("Label" + std::to_string(n)).c_str())->text();
    }
    static QRadioButton* Radio(QWidget* window, int n)
    {
        return Find<QRadioButton>(window, ("RadioButton" + std::to_string(n)).c_str());
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Presses SAVE with the folder dialog answered by `answer` (empty: Cancel).
    static void Save(QWidget* editor, const QString& answer)
    {
        TFolderDialog::SetNextAnswer(answer);
        Click(Find<QAbstractButton>(editor, "Button1"));
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    TCard card;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    QTemporaryDir folder;
};

// One editor, of either model, shown: for what both editors do alike.
class EditorFixture : public WindowsFixture
{
protected:
    // Sets the windows up afresh and shows the Sarnik or the Velmo editor.
    void SetUpEditor(bool sarnikEditor)
    {
        WindowsFixture::SetUp();
        sarnik = sarnikEditor;
        editor = sarnik ? static_cast<TSettingsEditor*>(form3.get()) : form2.get();
        editor->show();
    }

    // Gives the editor the keyboard, as the user's click on it would.
    void Activate()
    {
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    }

    // The four port sliders as "start,end start,end", checked against their labels and the settings.
    std::string Ports()
    {
        std::string text;
        for (int n = 3; n <= 6; ++n) {
            const int value = Slider(editor, n)->value();
            const QString expected = QStringLiteral("PORT %1 %2 = %3")
                                         .arg(n <= 4 ? QStringLiteral("D") : QStringLiteral("S"))
                                         .arg(n % 2 ? QStringLiteral("Start") : QStringLiteral("End"))
                                         .arg(value);
            EXPECT_EQ(LabelText(editor, n), expected) << "label " << n;
            text += std::to_string(value) + (n % 2 ? "," : n == 4 ? " " : "");
        }
        const TDeviceSettings& settings = editor->Settings();
        const std::string held = std::to_string(settings.Range(TPort::D).start) + "," +
                                 std::to_string(settings.Range(TPort::D).end) + " " +
                                 std::to_string(settings.Range(TPort::S).start) + "," +
                                 std::to_string(settings.Range(TPort::S).end);
        EXPECT_EQ(text, held) << "the sliders show what the settings hold";
        return text;
    }

    TSettingsEditor* editor = nullptr;
    bool sarnik = false;
};

// The same with the keyboard in the editor, as after the user's click on it.
class ActiveEditorFixture : public EditorFixture
{
protected:
    void SetUpEditor(bool sarnikEditor)
    {
        EditorFixture::SetUpEditor(sarnikEditor);
        Activate();
    }
};

// The editor of each model in turn, for a typed test over `Editors`, set up by `Fixture`'s SetUpEditor.
template <typename Form, typename Fixture = EditorFixture> class EachEditor : public Fixture
{
protected:
    void SetUp() override { this->SetUpEditor(std::is_same_v<Form, TForm3>); }
};

using Editors = testing::Types<TForm2, TForm3>;

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << '"' << text.toStdString() << '"';
}
