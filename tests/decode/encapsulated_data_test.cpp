#include "decode/encapsulated_data.h"

#include <gtest/gtest.h>

#include <string>

#include "encode/bits.h"

namespace kw {
namespace {

// Armoured data of DAC and FI (bits 1-16) followed by Value in bits 17 to
// 16 + Width, padded to whole characters.
std::string Data(int DAC, int FI, long Value = 0, int Width = 0) {
    BitArray bits(16 + Width);
    Value_To_Bits(DAC, 1, 10, bits);
    Value_To_Bits(FI, 11, 16, bits);
    if (Width > 0) Value_To_Bits(static_cast<double>(Value), 17, 16 + Width, bits);
    return Armour_Bits(bits).Payload;
}

TEST(EncapsulatedData, TextRunsToTheLastBitAndAPartGroupIntoTheFillBits) {
    // "D5CD" is TEST in six-bit armour.
    EXPECT_EQ(BinaryData_To_Text("D5CD", 0), "TEST");
    const std::string ten = "D5CDD5CDD5";
    EXPECT_EQ(BinaryData_To_Text(ten, 0), "TESTTESTTE");
    EXPECT_EQ(BinaryData_To_Text(ten, 2), "TESTTESTTE");  // last group reaches into the fill bits
    EXPECT_EQ(BinaryData_To_Text(ten, 6), "TESTTESTT");
    EXPECT_EQ(BinaryData_To_Text(ten, -9999), "TESTTESTTE");  // an empty fill-bit field counts as 0
    EXPECT_EQ(BinaryData_To_Text("", 0), "");
    // One AIS message at most: longer data is cut to 168 characters.
    EXPECT_EQ(BinaryData_To_Text(std::string(400, 'D'), 0), std::string(168, 'T'));
}

TEST(EncapsulatedData, FI0TextWithAndWithoutItsHeader) {
    // DAC 1, FI 0, ack required 0, text sequence 0, "HI" (worked out by hand).
    AppBinaryData d;
    Decode_BinaryData("04000PT", 2, false, d);
    EXPECT_EQ(d.DAC, 1);
    EXPECT_EQ(d.FI, 0);
    EXPECT_EQ(d.Text, "HI");

    // Ack required 1 and sequence 1234 in bits 17-28: the short form reads
    // the text from bit 19 and leaves both alone.
    const std::string header = Data(1, 0, (1L << 11) | 1234, 12);
    AppBinaryData full;
    Decode_BinaryData(header, 0, false, full);
    EXPECT_EQ(full.AckRequired, 1);
    EXPECT_EQ(full.TextSeqNo, 1234);
    AppBinaryData shortForm;
    shortForm.AckRequired = 7;
    shortForm.TextSeqNo = 8;
    Decode_BinaryData(header, 0, true, shortForm);
    EXPECT_EQ(shortForm.AckRequired, 7);
    EXPECT_EQ(shortForm.TextSeqNo, 8);
    EXPECT_EQ(shortForm.Text, "MH");  // bits 19-30: the sequence number's last ten bits
}

TEST(EncapsulatedData, FunctionIdentifiers) {
    const struct {
        std::string data;
        const char* text;
    } cases[] = {
        {Data(1, 2, (1L << 6) | 40, 16), "FI Interrogation, DAC 1 FI 40"},
        {Data(1, 19, 123, 11), "Height over keel is 12.3"},
        {Data(1, 19, 2047, 11), "Height over keel is 204.7, or more!"},
        {Data(1, 40, 12, 13), " 12 passengers onboard"},
        {Data(1, 40, 8191, 13), " 8191 passengers onboard, or more!"},
        {Data(1, 25, 99, 20), "Message with FI (Function Identifier) 25 received. FI decoded."},
        {Data(1, 11),
         "Message with FI (Function Identifier) 11 received. FI is not decoded by this application!"},
        {Data(235, 40, 3, 13), " 3 passengers onboard"},  // any DAC reads the same
        {Data(1, 2), "FI Interrogation, DAC 0 FI 0"},     // missing bits read 0
    };
    for (const auto& c : cases) {
        AppBinaryData d;
        Decode_BinaryData(c.data, 0, false, d);
        EXPECT_EQ(d.Text, c.text) << c.data;
    }
    AppBinaryData d;
    Decode_BinaryData(Data(1, 2, (5L << 6) | 63, 16), 0, false, d);
    EXPECT_EQ(d.RequestedDAC, 5);
    EXPECT_EQ(d.RequestedFI, 63);
}

}  // namespace
}  // namespace kw
