#include "msg_dialogs/data_link_management.h"

namespace kw {

namespace {

// 0 and every divisor of 2250 from 2 to 1125: the slot increments that
// repeat a reservation a whole number of times a frame.
CodeList IncrementList() {
    CodeList l;
    for (Integer n :
         {0, 2, 3, 5, 6, 9, 10, 15, 18, 25, 30, 45, 50, 75, 90, 125, 150, 225, 250, 375, 450, 750, 1125}) {
        l.Items.push_back(std::to_string(n));
        l.Codes.push_back(n);
    }
    return l;
}

}  // namespace

const std::array<Msg20ListSpec, 4>& Msg20Lists() {
    static const std::array<Msg20ListSpec, 4> lists = {{
        {"cmbOffsetNo", "Offset No",
         "Offset from the slot in which Msg 20 was received to the first slot to be reserved",
         &AISObject::Msg20Offset, NumberList(0, 2250)},
        {"cmbNoOfSlots", "No of slots",
         "No of consecutive slots to be reserved starting with the first reserved slot",
         &AISObject::Msg20Slots, NumberList(0, 15)},
        {"cmbTimeOut", "Time-out", "Time out in minutes", &AISObject::Msg20Timeout, NumberList(0, 7)},
        {"cmbIncrement", "Increment", "No of slots beween the starting slot of each reservation block",
         &AISObject::Msg20Increment, IncrementList()},
    }};
    return lists;
}

const CodeList& Msg20CountList() {
    static const CodeList list = NumberList(1, Msg20Reservations);
    return list;
}

int Msg20_ListIndex(const AISObject& v, int list, int r) {
    const Msg20ListSpec& l = Msg20Lists().at(static_cast<std::size_t>(list));
    return l.List.IndexOf((v.*l.Field)[r]);
}

void Msg20_ListChosen(AISObject& v, int list, int r, int index) {
    const Msg20ListSpec& l = Msg20Lists().at(static_cast<std::size_t>(list));
    (v.*l.Field)[r] = l.List.CodeAt(index);
}

}  // namespace kw
