#include "decode/encapsulated_data.h"

#include <algorithm>

#include "core/vb.h"
#include "decode/vdm_reception.h"
#include "encode/addressed_broadcast.h"
#include "encode/fi_imo236.h"
#include "encode/relative_fields.h"

namespace kw {

namespace {

// The data is a message 8 from its DAC on: the same fields, counted from 1.
namespace AppDataLayout {
inline constexpr int Shift = Msg8Layout::DAC.First - 1;
inline constexpr BitField DAC{Msg8Layout::DAC.First - Shift, Msg8Layout::DAC.Last - Shift};
inline constexpr BitField FI{Msg8Layout::FI.First - Shift, Msg8Layout::FI.Last - Shift};
inline constexpr int DataFirst = Msg8Layout::DataFirst - Shift;  // bit 17
// Where one make of ECDIS puts the FI 0 text: right after a two-bit gap.
inline constexpr int ShortFI0TextFirst = 19;
}  // namespace AppDataLayout

// The data's bits, and its last bit E.
struct DataBits {
    BitArray Bits{kRxBits};
    int Last = 0;
};

DataBits Dearmour(std::string_view Payload, Integer FillBits) {
    DataBits d;
    Dearmour_Payload(Payload, d.Bits);
    const int chars = static_cast<int>(std::min<std::size_t>(Payload.size(), kRxMaxChars));
    d.Last = 6 * chars - std::max<int>(FillBits, 0);
    return d;
}

int Value(const DataBits& d, BitField f) { return static_cast<int>(Bits_To_Value(d.Bits, f)); }

std::string FIText(Integer FI, const char* Ending) {
    return "Message with FI (Function Identifier)" + Str(FI) + Ending;
}

}  // namespace

std::string BinaryData_To_Text(std::string_view Payload, Integer FillBits) {
    const DataBits d = Dearmour(Payload, FillBits);
    return Bits_To_Text(d.Bits, 1, d.Last);
}

void Decode_BinaryData(std::string_view Payload, Integer FillBits, bool FI0TextAtBit19, AppBinaryData& Data) {
    namespace L = AppDataLayout;
    const DataBits d = Dearmour(Payload, FillBits);
    Data.DAC = static_cast<Integer>(Value(d, L::DAC));
    Data.FI = static_cast<Integer>(Value(d, L::FI));
    switch (Data.FI) {
        case 0:
            if (FI0TextAtBit19) {
                Data.Text = Bits_To_Text(d.Bits, L::ShortFI0TextFirst, d.Last);
            } else {
                Data.AckRequired =
                    static_cast<Integer>(Value(d, At(L::DataFirst, FI0TextLayout::AckRequired)));
                Data.TextSeqNo = static_cast<Integer>(Value(d, At(L::DataFirst, FI0TextLayout::TextSeqNo)));
                Data.Text = Bits_To_Text(d.Bits, L::DataFirst + FI0TextLayout::TextOffset, d.Last);
            }
            break;
        case 2:
            // FI 2's fields are counted from 1.
            Data.RequestedDAC = static_cast<Integer>(Value(d, At(L::DataFirst - 1, FI2Layout::RequestedDAC)));
            Data.RequestedFI = static_cast<Integer>(Value(d, At(L::DataFirst - 1, FI2Layout::RequestedFI)));
            Data.Text = "FI Interrogation, DAC" + Str(Data.RequestedDAC) + " FI" + Str(Data.RequestedFI);
            break;
        case 19: {
            const int raw = Value(d, At(L::DataFirst, AirDraughtLayout::AirDraught));
            Data.Text = "Height over keel is" + Str(static_cast<Single>(raw) / 10.0f);
            if (raw == 2047) Data.Text += ", or more!";  // all eleven bits
            break;
        }
        case 25:
            Data.Text = FIText(Data.FI, " received. FI decoded.");
            break;
        case 40: {
            const int persons = Value(d, At(L::DataFirst, PersonsOnBoardLayout::PersonsOnBoard));
            Data.Text = Str(persons) + " passengers onboard";
            if (persons == 8191) Data.Text += ", or more!";  // all thirteen bits
            break;
        }
        default:
            Data.Text = FIText(Data.FI, " received. FI is not decoded by this application!");
            break;
    }
}

}  // namespace kw
