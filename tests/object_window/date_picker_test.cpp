// The date and time picker: the day list fitted to the month, the start
// values, what OK stores for each purpose, and the ETA button's re-sending of
// message 5, read back by gpsd's decoder.
#include "object_window/date_picker.h"

#include <gtest/gtest.h>

#include "core/vb.h"
#include "form_run.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

class DatePickerTest : public test::FormRun {
  protected:
    DatePicker Open(const std::string& purpose, int slot) {
        g.DatePickerPurpose = purpose;
        g.DatePickerObjectNo = static_cast<Integer>(slot);
        return DatePicker(g);
    }
    void ClockInYear(int year) { host.SetClock(DateSerial(year, 6, 1) + TimeSerial(9, 41, 17)); }
};

TEST_F(DatePickerTest, DayListFitsTheMonthAndTheShownDayFollows) {
    struct Case {
        int year;
        VBDate eta;  // start value
        int month;   // 1-12 picked
        int days;    // items of the day list afterwards
        const char* lblDate;
    };
    const Case cases[] = {
        {2028, DateSerial(2020, 1, 31), 2, 29, "29 Feb"},  // leap year
        {2026, DateSerial(2020, 1, 31), 2, 28, "28 Feb"}, {2026, DateSerial(2020, 1, 15), 2, 28, "15 Feb"},
        {2026, DateSerial(2020, 3, 31), 4, 30, "30 Apr"}, {2026, DateSerial(2020, 5, 31), 11, 30, "30 Nov"},
        {2026, DateSerial(2020, 4, 30), 8, 31, "30 Aug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lblDate);
        ClockInYear(c.year);
        Obj(1).ETA = c.eta;
        DatePicker d = Open(kVesselETAPurpose, 1);
        d.lstMonth_Click(c.month - 1);
        EXPECT_EQ(d.lstDay.size(), static_cast<std::size_t>(c.days));
        EXPECT_EQ(d.lstDay.front(), "01");
        EXPECT_EQ(d.lstDay.back(), std::to_string(c.days));
        EXPECT_EQ(d.lblDate, c.lblDate);
        EXPECT_EQ(d.lstDayIndex + 1, std::stoi(c.lblDate));
    }
}

TEST_F(DatePickerTest, BackFromFebruaryOffersTheLastDaysAgain) {
    ClockInYear(2026);
    Obj(1).ETA = DateSerial(2026, 2, 10);
    DatePicker d = Open(kVesselETAPurpose, 1);
    EXPECT_EQ(d.lstDay.size(), 28u);
    d.lstMonth_Click(0);
    EXPECT_EQ(d.lstDay.size(), 31u);
    d.lstDay_Click(30);
    EXPECT_EQ(d.lblDate, "31 Jan");
}

TEST_F(DatePickerTest, OpensAtTheStoredETAAndStoresItInTheCurrentYear) {
    ClockInYear(2026);
    Obj(3).ETA = DateSerial(2019, 3, 5) + TimeSerial(17, 45, 30);
    DatePicker d = Open(kVesselETAPurpose, 3);
    EXPECT_EQ(d.Caption, "Set date for VESSEL 3");
    EXPECT_EQ(d.lblDate, "05 Mar");
    EXPECT_EQ(d.lblTime, "17:45");
    EXPECT_EQ(d.lstMonthIndex, 2);
    EXPECT_EQ(d.lstHourIndex, 17);
    EXPECT_EQ(d.lstMinIndex, 45);
    EXPECT_EQ(d.cmdOK_Click(), "05 Mar  17:45");
    EXPECT_EQ(Obj(3).ETA, DateSerial(2026, 3, 5) + TimeSerial(17, 45, 0));  // seconds 0
}

TEST_F(DatePickerTest, ZeroDateOpensAt30December0000AndIsAValidETAAfterOK) {
    ClockInYear(2026);
    Obj(2).ETA = 0;
    Obj(2).Name.clear();
    DatePicker d = Open(kVesselETAPurpose, 2);
    EXPECT_EQ(d.Caption, "Set date for AIS vessel 2");
    EXPECT_EQ(d.lblDate, "30 Dec");
    EXPECT_EQ(d.lblTime, "00:00");
    d.cmdOK_Click();
    EXPECT_EQ(Obj(2).ETA, DateSerial(2026, 12, 30));
}

TEST_F(DatePickerTest, LeapDayOfAnotherYearOpensAtTheLastDayOfFebruary) {
    ClockInYear(2026);
    Obj(1).ETA = DateSerial(2024, 2, 29) + TimeSerial(6, 0, 0);
    DatePicker d = Open(kVesselETAPurpose, 1);
    EXPECT_EQ(d.lblDate, "28 Feb");
    EXPECT_EQ(d.lstDay.size(), 28u);
    EXPECT_EQ(d.lstDayIndex, 27);
}

TEST_F(DatePickerTest, PickedDateFromTheListsWithSecondsZero) {
    ClockInYear(2026);
    DatePicker d = Open(kVesselETAPurpose, 1);
    d.lstMonth_Click(6);
    d.lstDay_Click(3);
    d.lstHour_Click(23);
    d.lstMin_Click(59);
    EXPECT_EQ(d.lblDate, "04 Jul");
    EXPECT_EQ(d.lblTime, "23:59");
    EXPECT_EQ(d.PickedDate(), DateSerial(2026, 7, 4) + TimeSerial(23, 59, 0));
}

TEST_F(DatePickerTest, TidalWindowPurposesStoreOnlyTheirFields) {
    struct Case {
        bool from;
        int position;
    };
    for (const Case c :
         {Case{true, 1}, Case{false, 1}, Case{true, 2}, Case{false, 2}, Case{true, 3}, Case{false, 3}}) {
        const std::string purpose = TidalWindowPurpose(c.from, c.position);
        SCOPED_TRACE(purpose);
        ClockInYear(2026);  // 1 June, 09:41
        TidalWindowData tw;
        tw.Month = 11, tw.Day = 22;
        for (int i = 1; i <= 3; ++i)
            tw.FromHour[i] = tw.ToHour[i] = 24, tw.FromMinute[i] = tw.ToMinute[i] = 60;
        Obj(4).TidalWindow = tw;
        g.BinaryMsgStandard = 1;
        DatePicker d = Open(purpose, 4);
        EXPECT_EQ(d.lblDate, "01 Jun");  // the present date
        EXPECT_EQ(d.lblTime, "09:41");
        d.lstHour_Click(7);
        EXPECT_EQ(d.cmdOK_Click(), "07:41");
        TidalWindowData want = tw;
        if (c.from) {
            want.FromHour[c.position] = 7, want.FromMinute[c.position] = 41;
        } else {
            want.ToHour[c.position] = 7, want.ToMinute[c.position] = 41;
        }
        if (c.from && c.position == 1) want.Month = 6, want.Day = 1;
        EXPECT_EQ(Obj(4).TidalWindow, want);
    }
    EXPECT_EQ(TidalWindowPurpose(false, 2), "TW until 2");
}

TEST_F(DatePickerTest, WithoutABinaryStandardTheTimeIsStoredAndNoCaptionWritten) {
    g.BinaryMsgStandard = 0;
    DatePicker d = Open("TW from 2", 100);  // a VTS target's sender
    EXPECT_EQ(d.cmdOK_Click(), std::nullopt);
    EXPECT_EQ(Obj(100).TidalWindow.FromHour[2], Hour(host.Now()));
}

// The ETA button of an object window: message 5 once when the caption changed.
class ETAButtonTest : public DatePickerTest {
  protected:
    // The button with a picker that sets day 20 of the shown month at `hour`
    // and presses OK, or cancels.
    void Click(int slot, bool ok, int hour) {
        cmdETA_Click(g, slot, [&] {
            EXPECT_EQ(g.DatePickerPurpose, "Vessel ETA");
            EXPECT_EQ(g.DatePickerObjectNo, slot);
            DatePicker d(g);
            d.lstDay_Click(19);
            d.lstHour_Click(hour);
            if (ok) d.cmdOK_Click();
            return ok;
        });
    }
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const auto& l : host.lines) out.push_back(l.text);
        return out;
    }
};

TEST_F(ETAButtonTest, ClassAResendsMessage5OnceWhenTheETAChanged) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    ClockInYear(2026);
    Obj(2).ETA = DateSerial(2026, 5, 17) + TimeSerial(14, 30, 0);
    Obj(2).Destination = "BERGEN";
    Click(2, true, 6);
    EXPECT_EQ(Obj(2).ETA, DateSerial(2026, 5, 20) + TimeSerial(6, 30, 0));
    const auto lines = Written();
    ASSERT_EQ(lines.size(), 2u);  // message 5 in two sentences
    EXPECT_EQ(lines[0].substr(0, 11), "!AIVDM,2,1,");
    EXPECT_EQ(lines[0].substr(12, 3), ",A,");
    const auto decoded = test::GpsDecode(lines);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "5");
    EXPECT_EQ(decoded[0].at("mmsi"), std::to_string(Obj(2).MMSI));
    EXPECT_EQ(decoded[0].at("eta"), "05-20T06:30Z");
    EXPECT_EQ(decoded[0].at("destination"), "BERGEN");
}

TEST_F(ETAButtonTest, CancelSameValueOrOtherKindsSendNothing) {
    ClockInYear(2026);
    Obj(1).ETA = DateSerial(2026, 5, 20) + TimeSerial(8, 30, 0);
    Click(1, false, 3);  // cancelled
    EXPECT_EQ(Obj(1).ETA, DateSerial(2026, 5, 20) + TimeSerial(8, 30, 0));
    Obj(1).ETA = DateSerial(2021, 5, 20) + TimeSerial(8, 30, 0);
    Click(1, true, 8);  // the same day and time, another year
    EXPECT_EQ(Obj(1).ETA, DateSerial(2026, 5, 20) + TimeSerial(8, 30, 0));
    Click(UserSlots::FirstClassB, true, 3);  // a Class B vessel's ETA, from not available
    EXPECT_EQ(Obj(UserSlots::FirstClassB).ETA, DateSerial(2026, 12, 20) + TimeSerial(3, 0, 0));
    EXPECT_TRUE(host.lines.empty());
}

}  // namespace
}  // namespace kw
