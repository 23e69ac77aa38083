// The first run's set-up of the start command: the sample database, its folder and the
// switch that shows the search and editing frames; both files private to their owner.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "platform/system/SettingsStore.h"
#include "support/Waiting.h"

namespace {

// Owner read and write alone; the permission checks below compare each file's masked bits against
// this.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Each test gets its own empty data and settings folders, so no run sees another's files or the
// user's own.
class FirstRun : public ::testing::Test {
 protected:
  // Runs the set-up with the data and settings folders of the test; its exit code.
  int Run() {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The script is pointed at the test's folders, where Config and Database later look for what
    // it wrote.
    env.insert("XDG_DATA_HOME", data_.path());
    env.insert("XDG_CONFIG_HOME", config_.path());
    script.setProcessEnvironment(env);
    script.start("bash", {VELORAST_SOURCE_DIR "/scripts/first-run.sh", QCoreApplication::applicationDirPath()});
    // A script that does not finish gives -1, which fails every test's check for exit code 0.
    return testsupport::Finished(script) ? script.exitCode() : -1;
  }
  QString Config() const { return QDir(config_.path()).filePath("Velorast.ini"); }
  QString Database() const { return QDir(data_.path()).filePath("Velorast/evidenta2000.mdb"); }
  void Load() {
    // Load points the settings folder at the test's for this read only, then puts the previous
    // value back.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    // UsesBD is set false first, so a true afterwards can only have come from the file.
    core::settings::UsesBD = false;
    core::settings::LoadSettings();
    folder_ = platform::GetSetting("Velorast", "CaleBD", "CaBD");
    qputenv("XDG_CONFIG_HOME", previous);
  }
  QTemporaryDir data_, config_;
  QString folder_;
};

TEST_F(FirstRun, StoresTheSampleFolderAndShowsTheDatabaseFrames) {
  ASSERT_EQ(Run(), 0);
  ASSERT_TRUE(QFileInfo::exists(Database()));
  Load();
  // The stored folder is the one holding the sample database, not the database file itself.
  EXPECT_EQ(folder_, QFileInfo(Database()).path());
  EXPECT_TRUE(core::settings::UsesBD);
  EXPECT_EQ(QFile::permissions(Database()) & 0x7077, kOwnerOnly);
  EXPECT_EQ(QFile::permissions(Config()) & 0x7077, kOwnerOnly);

  // A second run changes nothing.
  QFile file(Config());
  // The settings file's bytes before the second run, compared byte for byte after it.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  ASSERT_EQ(Run(), 0);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

// A switch already in the file survives, as does the other entry beside it, while the folder is
// still added.
TEST_F(FirstRun, KeepsASwitchTheClerkHasAlreadySet) {
  QFile file(Config());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Par]\nUsesBD=False\nFisa=Sala\n");
  file.close();
  ASSERT_EQ(Run(), 0);
  Load();
  EXPECT_FALSE(core::settings::UsesBD);
  EXPECT_EQ(core::settings::Fisa, "Sala");
  EXPECT_EQ(folder_, QFileInfo(Database()).path());
}

// Here the section exists but has no switch, so the run adds it as true and keeps the other entry.
TEST_F(FirstRun, ASettingsFileWithOtherEntriesGetsTheSwitchInItsSection) {
  QFile file(Config());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Par]\nFisa=Sala\n");
  file.close();
  ASSERT_EQ(Run(), 0);
  Load();
  EXPECT_TRUE(core::settings::UsesBD);
  EXPECT_EQ(core::settings::Fisa, "Sala");
}

}  // namespace
