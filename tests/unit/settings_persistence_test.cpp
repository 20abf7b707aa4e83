#include "store/profile.h"
#include "store/profile_file.h"
#include "support/program_fixture.h"

#include <unistd.h>

namespace quendal::testing {
namespace {

// Counts the replaces of files (each ends with one sync of its directory) while it lives.
class ReplaceCounter {
  public:
    ReplaceCounter() : previous_(profile::detail::exchangeDirectorySync(&count)) { replaces = 0; }
    ~ReplaceCounter() { profile::detail::exchangeDirectorySync(previous_); }
    ReplaceCounter(const ReplaceCounter&) = delete;
    ReplaceCounter& operator=(const ReplaceCounter&) = delete;
    int value() const { return replaces; }

  private:
    static int count(int fd) {
        ++replaces;
        return ::fsync(fd);
    }
    static inline int replaces = 0;
    profile::detail::DirectorySync previous_;
};

class SettingsPersistence : public ProgramTest {
  protected:
    core::Program& startedWith(const std::string& ini) {
        writeFile(iniPath(), ini);
        core::Program& p = program();
        EXPECT_EQ(p.start(), core::Program::StartResult::Running);
        return p;
    }
};

TEST_F(SettingsPersistence, DefaultsOfAFirstStart) {
    core::Program& p = program();
    ASSERT_EQ(p.start(), core::Program::StartResult::Running);
    const ui::SettingsDialog& s = p.settingsDialog();
    EXPECT_EQ(p.costWindow().top(), 100);
    EXPECT_EQ(p.costWindow().left(), 100);
    EXPECT_TRUE(s.AlwaysOnTop.checked());
    EXPECT_FALSE(s.HideIfPossible.checked());
    EXPECT_EQ(s.Register.activePageCaption(), "Optionen");
    const std::vector<bool> rows = {false, true, true, false, true, true, true, false, false, true};
    const std::vector<const ui::CheckBox*> boxes = {
        &s.AnzCheckBox0, &s.AnzCheckBox1, &s.AnzCheckBox2, &s.AnzCheckBox3, &s.AnzCheckBox4,
        &s.AnzCheckBox5, &s.AnzCheckBox6, &s.AnzCheckBox7, &s.AnzCheckBox8, &s.AnzCheckBox9};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(boxes[i]->checked(), rows[i]) << "AnzCheckBox" << i;
    }
    EXPECT_EQ(s.ComSelectBox.itemIndex(), -1);
    EXPECT_FALSE(s.CarrierDetectAuto.checked());
    EXPECT_TRUE(s.WAVonImpuls.checked());
    EXPECT_TRUE(s.FeierTagCheck.checked());
    EXPECT_EQ(s.CDDelay.text(), "11");
    EXPECT_FALSE(s.ResetAllButton.enabled());
    EXPECT_FALSE(s.ResetExtremButton.enabled());
}

TEST_F(SettingsPersistence, StoredValuesComeBackAfterARestart) {
    core::Program& first = startedWith(
        "[Window]\r\nTop=40\r\nLeft=60\r\nAlwaysOnTop=0\r\nHideIfPos=1\r\nActivePage=Gebühren\r\n"
        "[Sensors]\r\nStartbutton=1\r\nStatusLEDs=0\r\n"
        "[Options]\r\nEditor=/usr/bin/Mousepad --new-window\r\nCD-Delay=7\r\nWaitForTime=25\r\nSignal=0\r\n"
        "FestivalsDetect=0\r\nInterval=500\r\n"
        "[Values]\r\nCurrent=138\r\nTotal=1380\r\nSince=01.11.96\r\nMostExp=276\r\nLongest=01:02:03\r\n"
        "SelNo=-1\r\nSelArea=1\r\n");
    EXPECT_EQ(first.meter().zoneIndex, 1);
    EXPECT_EQ(first.costWindow().Timer.interval(), 500);
    EXPECT_EQ(first.settingsDialog().Editorpathedit.text(), "/usr/bin/Mousepad --new-window");
    EXPECT_TRUE(first.settingsDialog().ResetAllButton.enabled());
    EXPECT_TRUE(first.settingsDialog().ResetExtremButton.enabled());
    first.costWindow().close();
    const std::string saved = readFile(iniPath());
    resetProgram();

    core::Program& second = program();
    ASSERT_EQ(second.start(), core::Program::StartResult::Running);
    const MeterState& m = second.meter();
    EXPECT_EQ(second.costWindow().top(), 40);
    EXPECT_EQ(second.costWindow().left(), 60);
    EXPECT_FALSE(second.settingsDialog().AlwaysOnTop.checked());
    EXPECT_TRUE(second.settingsDialog().HideIfPossible.checked());
    EXPECT_EQ(second.settingsDialog().Register.activePageCaption(), "Gebühren");
    EXPECT_TRUE(second.settingsDialog().AnzCheckBox0.checked());
    EXPECT_FALSE(second.settingsDialog().AnzCheckBox9.checked());
    EXPECT_EQ(second.settingsDialog().Editorpathedit.text(), "/usr/bin/Mousepad --new-window");
    EXPECT_EQ(second.settingsDialog().CDDelay.text(), "7");
    EXPECT_FALSE(second.settingsDialog().WAVonImpuls.checked());
    EXPECT_FALSE(second.settingsDialog().FeierTagCheck.checked());
    EXPECT_EQ(m.waitForTime, 25);
    EXPECT_EQ(m.currentAmount, 138);
    EXPECT_EQ(m.totalAmount, 1380);
    EXPECT_EQ(m.sinceText, "01.11.96");
    EXPECT_EQ(m.mostExpensive, 276);
    EXPECT_EQ(m.longestDuration, encodeTime(1, 2, 3));
    EXPECT_EQ(m.selArea, 1);
    EXPECT_EQ(second.costWindow().Timer.interval(), 500);
    second.costWindow().close();
    EXPECT_EQ(readFile(iniPath()), saved) << "a second save of the same values changes nothing";
    EXPECT_EQ(profile::readString(iniPath(), "Options", "Interval", ""), "500"); // kept, never written
}

TEST_F(SettingsPersistence, TheCloseWritesEveryValueInOneReplace) {
    core::Program& p = startedWith("[Fonebook]\nMailbox=1\n");
    const ReplaceCounter replaces;
    p.costWindow().close();
    EXPECT_EQ(replaces.value(), 1);
    EXPECT_EQ(
        readFile(iniPath()),
        "[Fonebook]\nMailbox=1\n\n"
        "[Window]\nTop=100\nLeft=100\nAlwaysOnTop=1\nHideIfPos=0\nMinimized=0\nActivePage=Optionen\n\n"
        "[Sensors]\nStartbutton=0\nCurrentAmount=1\nTotalAmount=1\nAmountsSince=0\nTimeRemaining=1\n"
        "CD-Status=1\nChargeTime=1\nChargeArea=0\nTarget=0\nStatusLEDs=1\n\n"
        "[Options]\nEditor=\nCD-Delay=11\nWaitForTime=50\nCD-AutoDetect=0\nSignal=1\nFestivalsDetect=1\n\n"
        "[Values]\nCurrent=0\nTotal=0\nSince=19.12.96\nMostExp=0\nLongest=00:00:00\nSelNo=-1\nSelArea=-1\n");
}

TEST_F(SettingsPersistence, BoundsAndFallbacksOfStoredValues) {
    metrics.screenHeight = 600;
    metrics.screenWidth = 800;
    core::Program& p =
        startedWith("[Window]\r\nTop=5000\r\nLeft=-20\r\nActivePage=Nirgends\r\n"
                    "[Options]\r\nCOM-Port=4\r\nCD-Delay=120\r\nWaitForTime=0\r\nInterval=10\r\n"
                    "[Values]\r\nTotal=12x\r\nLongest=keine Zeit\r\nSelNo=3\r\nSelArea=-1\r\n");
    EXPECT_EQ(p.costWindow().top(), 600 - p.costWindow().height());
    EXPECT_EQ(p.costWindow().left(), 0);
    EXPECT_EQ(p.settingsDialog().Register.activePageCaption(), "Optionen");
    EXPECT_EQ(p.settingsDialog().ComSelectBox.itemIndex(), 1); // highest present port is COM2
    EXPECT_EQ(p.settingsDialog().CDDelay.text(), "99");
    EXPECT_EQ(p.meter().waitForTime, 1);
    EXPECT_EQ(p.costWindow().Timer.interval(), 50);
    EXPECT_EQ(p.meter().totalAmount, 0);
    EXPECT_EQ(p.meter().longestDuration, 0.0);
    EXPECT_EQ(p.meter().zoneIndex, 0); // SelNo beyond the empty phone book, no SelArea
}

// The library answers only for the areas it lists: a hand-edited "SelArea" becomes the nearest listed
// area, and stays in the file as it was.
TEST_F(SettingsPersistence, StoredAreaIsBroughtToTheNearestListedArea) {
    struct Case {
        const char* selArea;
        std::vector<std::string> areas;
        std::int16_t zoneIndex;
    };
    const Case cases[] = {
        {"1", {"Zone 1", "Zone 2"}, 1},
        {"20", {"Zone 1", "Zone 2"}, 1},
        {"20", {}, 0},
        {"0", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("SelArea=") + c.selArea + ", " + std::to_string(c.areas.size()) + " areas");
        resetProgram();
        fakeTariff().areas = c.areas;
        core::Program& p = startedWith(std::string("[Values]\r\nSelArea=") + c.selArea + "\r\n");
        EXPECT_EQ(p.meter().zoneIndex, c.zoneIndex);
        p.costWindow().close();
        EXPECT_EQ(profile::readString(iniPath(), "Values", "SelArea", ""), c.selArea);
    }
}

TEST_F(SettingsPersistence, LeftIsBoundedByTheWholeWidthOfTheWindow) {
    metrics.screenWidth = 800;
    metrics.dialogFrame = 4;
    core::Program& p = startedWith("[Window]\r\nLeft=5000\r\n");
    EXPECT_EQ(p.costWindow().left(), 800 - (113 + 2 * 4));
}

TEST_F(SettingsPersistence, TopOfExactlyTheDefaultIsNotBounded) {
    metrics.screenHeight = 200;
    core::Program& p = startedWith("[Window]\r\nTop=100\r\n");
    EXPECT_EQ(p.costWindow().top(), 100);
}

TEST_F(SettingsPersistence, SavingWithoutAChosenPortKeepsTheStoredPort) {
    ports.words = {0, 0, 0, 0};
    core::Program& p = startedWith("[Options]\r\nCOM-Port=3\r\n");
    EXPECT_EQ(p.settingsDialog().ComSelectBox.itemIndex(), -1);
    p.costWindow().close();
    EXPECT_EQ(profile::readString(iniPath(), "Options", "COM-Port", ""), "3");
}

TEST_F(SettingsPersistence, LongestConnectionOfADayOrMoreIsStoredAsItsTimeOfDay) {
    core::Program& p = program();
    ASSERT_EQ(p.start(), core::Program::StartResult::Running);
    p.meter().longestDuration = 1.0 + encodeTime(0, 30, 0);
    p.costWindow().close();
    EXPECT_EQ(profile::readString(iniPath(), "Values", "Longest", ""), "00:30:00");
}

} // namespace
} // namespace quendal::testing
