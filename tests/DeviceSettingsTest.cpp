/*
 * Checks how changing a device's settings affects the stored values and which list of changes each
 * call hands back. A table drives the single-port cases: Reach brings port D to a starting range,
 * one end is set, then the new range, the reported changes and the untouched port S are compared.
 * Whole ranges, ApplyDefaults and Take are then checked as runs of those same small steps, so the
 * order in an expected list matters as much as its values. Changed supplies a record far from the
 * defaults for the later tests. The tests build their own settings and share no state.
 */
#include "DeviceSettings.h"

#include "NamedCase.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using enum TSetting;

// One row of the table: port D starts at one range and one of its ends is set to a value. The
// inherited part comes first in the braces, so a row opens with its name. That name becomes part
// of the gtest name, so it has to be unique and made of letters and digits only.
struct TRuleCase : TNamedCase
{
    // {0, 0} is a port that is off. Otherwise both ends lie in 1 to 2048 and the start is not
    // above the end.
    TPortRange before;
    bool setsStart; // otherwise the end
    int value;
    TPortRange after;
    // In the order the steps happen: first the end that was set, then the other one if it had to
    // follow. Empty when the port already had the value.
    TChanges reported;
};

// Only carries the row to the test. The plain TESTs below share the suite name but not this class;
// gtest lists the table's cases under NetEffect/PairRules, so the two kinds do not clash.
class PairRules : public testing::TestWithParam<TRuleCase>
{
};

// Brings a port to a range through the public operations, as a user would.
void Reach(TDeviceSettings& settings, TPort port, TPortRange range)
{
    (void)settings.SetRangeEnd(port, 0);
    // The port is off here. For {300, 900} the end gives {1, 900}, and the start then moves up to
    // 300 without touching the end. For {0, 0} nothing is left to do.
    if (range.end > 0) {
        (void)settings.SetRangeEnd(port, range.end);
        (void)settings.SetRangeStart(port, range.start);
    }
    // A failed ASSERT leaves only this function, not the test that called it, and it can stand
    // only in a function returning void. A caller goes on with the wrong range, but the test is
    // marked as failed.
    ASSERT_EQ(settings.Range(port), range);
}

TEST_P(PairRules, GiveTheRangeAndReportEachChangeInOrder)
{
    // The reference stays good for the whole test, as gtest keeps the row until the test is over.
    const TRuleCase& c = GetParam();
    TDeviceSettings settings(TDeviceModel::Velmo);
    Reach(settings, TPort::D, c.before);
    // Read before the change, so that a step on port D that reaches over to port S is noticed.
    const TPortRange portS = settings.Range(TPort::S);

    const TChanges changes =
        c.setsStart ? settings.SetRangeStart(TPort::D, c.value) : settings.SetRangeEnd(TPort::D, c.value);

    EXPECT_EQ(settings.Range(TPort::D), c.after);
    // Compares the order too: for StartPastEndPullsEnd the start has to come before the end that
    // it pulled.
    EXPECT_EQ(changes, c.reported);
    EXPECT_EQ(settings.Range(TPort::S), portS) << "the two ports are independent";
}

// From {300, 900}, start 1200 lies past the end and pulls it to 1200, while start 900 only meets
// it and is reported alone. End 250 pulls the start down in the same way. A 0 at either end takes
// the other to 0. On a port that is off, start 700 gives {700, 700}, but end 500 gives {1, 500},
// because a port that is on cannot start at 0. The Same rows set a value the port already has.
INSTANTIATE_TEST_SUITE_P(
    NetEffect, PairRules,
    testing::Values(
        TRuleCase{"StartToZeroTurnsThePortOff", {1, 1024}, true, 0, {0, 0}, {{PortDStart, 0}, {PortDEnd, 0}}},
        TRuleCase{"StartBelowEndLeavesEnd", {300, 900}, true, 500, {500, 900}, {{PortDStart, 500}}},
        TRuleCase{"StartPastEndPullsEnd",
                  {300, 900},
                  true,
                  1200,
                  {1200, 1200},
                  {{PortDStart, 1200}, {PortDEnd, 1200}}},
        TRuleCase{"StartEqualToEndKeepsEnd", {300, 900}, true, 900, {900, 900}, {{PortDStart, 900}}},
        TRuleCase{
            "StartOnAnOffPortTurnsItOn", {0, 0}, true, 700, {700, 700}, {{PortDStart, 700}, {PortDEnd, 700}}},
        TRuleCase{
            "StartToTheTop", {1, 1024}, true, 2048, {2048, 2048}, {{PortDStart, 2048}, {PortDEnd, 2048}}},
        TRuleCase{"EndToZeroTurnsThePortOff", {1, 1024}, false, 0, {0, 0}, {{PortDEnd, 0}, {PortDStart, 0}}},
        TRuleCase{"EndBelowStartPullsStart",
                  {300, 900},
                  false,
                  250,
                  {250, 250},
                  {{PortDEnd, 250}, {PortDStart, 250}}},
        TRuleCase{"EndEqualToStartKeepsStart", {300, 900}, false, 300, {300, 300}, {{PortDEnd, 300}}},
        TRuleCase{
            "EndOnAnOffPortStartsItAtOne", {0, 0}, false, 500, {1, 500}, {{PortDEnd, 500}, {PortDStart, 1}}},
        TRuleCase{"EndOneOnAnOffPort", {0, 0}, false, 1, {1, 1}, {{PortDEnd, 1}, {PortDStart, 1}}},
        TRuleCase{"EndAboveStartLeavesStart", {300, 900}, false, 2048, {300, 2048}, {{PortDEnd, 2048}}},
        TRuleCase{"SameStartChangesNothing", {300, 900}, true, 300, {300, 900}, {}},
        TRuleCase{"SameEndChangesNothing", {300, 900}, false, 900, {300, 900}, {}},
        TRuleCase{"SameStartOnAnOffPortChangesNothing", {0, 0}, true, 0, {0, 0}, {}},
        TRuleCase{"SameEndOnAnOffPortChangesNothing", {0, 0}, false, 0, {0, 0}, {}},
        TRuleCase{"SameStartOnAOneWidePortChangesNothing", {5, 5}, true, 5, {5, 5}, {}},
        TRuleCase{"SameEndOnAOneWidePortChangesNothing", {5, 5}, false, 5, {5, 5}, {}}),
    [](const testing::TestParamInfo<TRuleCase>& info) { return info.param.name; });

TEST(PairRules, TurnAPortOffAndOnAgain)
{
    TDeviceSettings settings(TDeviceModel::Velmo);
    (void)settings.SetRangeEnd(TPort::D, 0);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    EXPECT_EQ(settings.Range(TPort::D), (TPortRange{0, 0}));
    (void)settings.SetRangeEnd(TPort::D, 500);
    EXPECT_EQ(settings.Range(TPort::D), (TPortRange{1, 500}));
}

// The table sets values on port D only, so this shows that the same rules name the other port's
// settings when port S is changed.
TEST(PairRules, RulesOnPortSReportPortS)
{
    TDeviceSettings settings(TDeviceModel::Sarnik);
    // Port S starts at {1025, 2048}, so the new start just meets the end. The end stays and is not
    // reported.
    EXPECT_EQ(settings.SetRangeStart(TPort::S, 2048), (TChanges{{PortSStart, 2048}}));
    EXPECT_EQ(settings.Range(TPort::S), (TPortRange{2048, 2048}));
    EXPECT_EQ(settings.SetRangeEnd(TPort::S, 0), (TChanges{{PortSEnd, 0}, {PortSStart, 0}}));
    EXPECT_EQ(settings.Range(TPort::D), (TPortRange{1, 1024}));
}

// Goes through all 49 pairs, including those where both ranges are the same. The ranges hold a
// port that is off, single values at both limits, the full width and some in between, so a step
// may have to pull the other end or turn the port on or off.
TEST(PairRules, SettingAWholeRangeEndsExactlyThereFromAnyConsistentRange)
{
    const TPortRange ranges[] = {{0, 0}, {1, 1}, {1, 2048}, {5, 5}, {300, 900}, {1200, 1200}, {2048, 2048}};
    for (const TPortRange& from : ranges) {
        for (const TPortRange& to : ranges) {
            TDeviceSettings settings(TDeviceModel::Velmo);
            Reach(settings, TPort::S, from);
            (void)settings.SetRange(TPort::S, to);
            EXPECT_EQ(settings.Range(TPort::S), to)
                << "from " << from.start << "," << from.end << " to " << to.start << "," << to.end;
            EXPECT_EQ(settings.Range(TPort::D), (TPortRange{1, 1024}));
        }
    }
}

// SetRange sets the start first and the end second, each under the single-port rules. Start 1200
// is past the old end 900 and pulls it to 1200; the end then goes on to 1500. The end is therefore
// reported twice, and the list shows the range in between as well.
TEST(PairRules, AWholeRangeIsReportedStepByStep)
{
    TDeviceSettings settings(TDeviceModel::Velmo);
    Reach(settings, TPort::D, {300, 900});
    EXPECT_EQ(settings.SetRange(TPort::D, {1200, 1500}),
              (TChanges{{PortDStart, 1200}, {PortDEnd, 1200}, {PortDEnd, 1500}}));
    EXPECT_EQ(settings.SetRange(TPort::D, {1200, 1500}), TChanges{});
}

TEST(PairRules, ARangeTheRulesCannotEndAtIsRefusedAndChangesNothing)
{
    // In turn: a start of 0 with an end that is on, an end of 0 with a start that is on, a start
    // above its end, and two ranges that go past 2048.
    for (const TPortRange& broken : {TPortRange{0, 5}, TPortRange{5, 0}, TPortRange{7, 6},
                                     TPortRange{1, 2049}, TPortRange{2049, 2049}}) {
        TDeviceSettings settings(TDeviceModel::Velmo);
        EXPECT_THROW((void)settings.SetRange(TPort::D, broken), std::invalid_argument)
            << broken.start << "," << broken.end;
        // Still the default: a range stored halfway before the throw would show here.
        EXPECT_EQ(settings.Range(TPort::D), (TPortRange{1, 1024}));
    }
}

TEST(DeviceSettings, StartsAtTheDefaults)
{
    // A Velmo holds the DMX end and the radio values too, with the same defaults as a Sarnik.
    for (const TDeviceModel model : {TDeviceModel::Velmo, TDeviceModel::Sarnik}) {
        const TDeviceSettings settings(model);
        EXPECT_EQ(settings.Model(), model);
        EXPECT_EQ(settings.Brightness(), 50);
        EXPECT_EQ(settings.Fps(), 30);
        EXPECT_EQ(settings.Range(TPort::D), (TPortRange{1, 1024}));
        EXPECT_EQ(settings.Range(TPort::S), (TPortRange{1025, 2048}));
        EXPECT_EQ(settings.DriverType(), TDriverType::WS2813);
        EXPECT_EQ(settings.Speed(), TSpeed::High);
        EXPECT_EQ(settings.DmxEnd(), 170);
        EXPECT_EQ(settings.RfMode(), TRfMode::Master);
        EXPECT_EQ(settings.RfChannel(), 3);
        EXPECT_TRUE(settings.BrChange());
    }
}

TEST(DeviceSettings, PlainStoresReportOnlyARealChange)
{
    TDeviceSettings settings(TDeviceModel::Sarnik);
    EXPECT_EQ(settings.SetBrightness(7), (TChanges{{Brightness, 7}}));
    EXPECT_EQ(settings.SetBrightness(7), TChanges{});
    // A change carries a plain number, so this also pins the number behind the enumerator: UCS1903
    // is 7.
    EXPECT_EQ(settings.SetDriverType(TDriverType::UCS1903), (TChanges{{DriverType, 7}}));
    // Master is already the default, so storing it again reports nothing.
    EXPECT_EQ(settings.SetRfMode(TRfMode::Master), TChanges{});
}

TEST(DeviceSettings, DmxStartFollowsTheDmxEnd)
{
    TDeviceSettings settings(TDeviceModel::Sarnik);
    // The start is worked out from the end: 0 when the end is 0, otherwise 1. One record is used
    // throughout, so each step also starts from the end before it.
    for (const auto& [end, start] : {std::pair{0, 0}, {1, 1}, {2, 1}, {170, 1}}) {
        (void)settings.SetDmxEnd(end);
        EXPECT_EQ(DmxStart(settings), start) << "dmx end " << end;
    }
}

// Moves every value away from its default, with both ports at the given ranges.
TDeviceSettings Changed(TDeviceModel model, TPortRange d, TPortRange s)
{
    // The setters below take the DMX end and radio values on a Velmo as well; the test that
    // ApplyDefaults leaves those alone depends on it.
    TDeviceSettings settings(model);
    Reach(settings, TPort::D, d);
    Reach(settings, TPort::S, s);
    (void)settings.SetBrightness(100);
    (void)settings.SetFps(1);
    (void)settings.SetDmxEnd(0);
    (void)settings.SetSpeed(TSpeed::Low);
    (void)settings.SetDriverType(TDriverType::WS2811);
    (void)settings.SetRfChannel(8);
    (void)settings.SetRfMode(TRfMode::Slave);
    (void)settings.SetBrChange(false);
    return settings;
}

TEST(ApplyDefaults, FromOffPortsReportsEveryStepInOrder)
{
    TDeviceSettings settings = Changed(TDeviceModel::Sarnik, {0, 0}, {0, 0});
    // Both ports are off, so each start turns its port on one value wide before the end widens it:
    // {1, 1}, then {1, 1024}. The bare numbers are enum values: speed 0 is High, driver type 4 is
    // WS2813, radio mode 1 is Master. BrChange is missing from the list although Changed had
    // turned it off.
    EXPECT_EQ(settings.ApplyDefaults(), (TChanges{{Brightness, 50},
                                                  {Fps, 30},
                                                  {PortDStart, 1},
                                                  {PortDEnd, 1},
                                                  {PortDEnd, 1024},
                                                  {PortSStart, 1025},
                                                  {PortSEnd, 1025},
                                                  {PortSEnd, 2048},
                                                  {DmxEnd, 170},
                                                  {Speed, 0},
                                                  {DriverType, 4},
                                                  {RfChannel, 3},
                                                  {RfMode, 1}}));
}

TEST(ApplyDefaults, EndsAtTheDefaultsFromAnyRangeAndKeepsBrChange)
{
    // Chosen around the defaults {1, 1024} and {1025, 2048}: ports that are off, ranges wholly
    // above or below the target, and ranges within it. Each port takes every one of them in
    // combination with the other.
    const TPortRange ranges[] = {{0, 0}, {2000, 2048}, {2048, 2048}, {1, 1}, {1024, 1024}, {1500, 1600}};
    for (const TDeviceModel model : {TDeviceModel::Velmo, TDeviceModel::Sarnik}) {
        for (const TPortRange& d : ranges) {
            for (const TPortRange& s : ranges) {
                TDeviceSettings settings = Changed(model, d, s);
                (void)settings.ApplyDefaults();
                const TDeviceSettings fresh(model);
                // Adds both starting ranges to any failure below, up to the end of this pass of
                // the loop.
                SCOPED_TRACE(testing::Message()
                             << "D " << d.start << "," << d.end << " S " << s.start << "," << s.end);
                EXPECT_EQ(settings.Range(TPort::D), fresh.Range(TPort::D));
                EXPECT_EQ(settings.Range(TPort::S), fresh.Range(TPort::S));
                EXPECT_EQ(settings.Brightness(), 50);
                EXPECT_EQ(settings.Fps(), 30);
                EXPECT_EQ(settings.Speed(), TSpeed::High);
                EXPECT_EQ(settings.DriverType(), TDriverType::WS2813);
                // A new record has BrChange on, so false here shows that ApplyDefaults did not
                // touch it.
                EXPECT_FALSE(settings.BrChange());
                if (model == TDeviceModel::Sarnik) {
                    EXPECT_EQ(settings.DmxEnd(), 170);
                    EXPECT_EQ(settings.RfChannel(), 3);
                    EXPECT_EQ(settings.RfMode(), TRfMode::Master);
                }
            }
        }
    }
}

TEST(ApplyDefaults, LeavesTheSarnikValuesOfAVelmoRecordAlone)
{
    // Both ports are at their defaults already, so only the remaining values have something to go
    // back to.
    TDeviceSettings settings = Changed(TDeviceModel::Velmo, {1, 1024}, {1025, 2048});
    const TChanges changes = settings.ApplyDefaults();
    EXPECT_EQ(settings.DmxEnd(), 0);
    EXPECT_EQ(settings.RfMode(), TRfMode::Slave);
    EXPECT_EQ(settings.RfChannel(), 8);
    // The values alone would not show a change that was reported but not made, so the list is
    // searched too.
    for (const TChange& change : changes)
        EXPECT_TRUE(change.setting != DmxEnd && change.setting != RfMode && change.setting != RfChannel);
}

TEST(ApplyDefaults, OnDefaultsChangesNothing)
{
    TDeviceSettings settings(TDeviceModel::Sarnik);
    EXPECT_EQ(settings.ApplyDefaults(), TChanges{});
}

TEST(Take, TakesEveryValueInTheOrderOfDefaultSettingsWithBrChangeBeforeTheRadioMode)
{
    TDeviceSettings settings(TDeviceModel::Sarnik);
    const TDeviceSettings other = Changed(TDeviceModel::Sarnik, {2000, 2048}, {0, 0});
    // Port D goes from {1, 1024} to {2000, 2048}: start 2000 pulls the end along, then the end
    // moves on to 2048. Port S goes off: start 0 takes the end with it, so setting the end to 0
    // afterwards has nothing to report. Here speed 1 is Low, driver type 1 is WS2811 and radio
    // mode 2 is Slave.
    EXPECT_EQ(settings.Take(other), (TChanges{{Brightness, 100},
                                              {Fps, 1},
                                              {PortDStart, 2000},
                                              {PortDEnd, 2000},
                                              {PortDEnd, 2048},
                                              {PortSStart, 0},
                                              {PortSEnd, 0},
                                              {DmxEnd, 0},
                                              {Speed, 1},
                                              {DriverType, 1},
                                              {RfChannel, 8},
                                              {BrChange, 0},
                                              {RfMode, 2}}));
    EXPECT_EQ(settings.Range(TPort::D), other.Range(TPort::D));
    EXPECT_EQ(settings.Range(TPort::S), other.Range(TPort::S));
    EXPECT_FALSE(settings.BrChange());
    EXPECT_EQ(settings.Take(other), TChanges{}) << "taking the same values again changes nothing";
}

TEST(Take, ARecordOfTheOtherModelIsRefused)
{
    TDeviceSettings velmo(TDeviceModel::Velmo);
    EXPECT_THROW((void)velmo.Take(Changed(TDeviceModel::Sarnik, {0, 0}, {0, 0})), std::invalid_argument);
    // Brightness heads the list of changes when a record is taken, so a refusal that came too late
    // would leave 100 here.
    EXPECT_EQ(velmo.Brightness(), 50);
}

} // namespace
