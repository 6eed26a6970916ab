/*
 * Spells out the layout of the configuration file: which fields of Global_Module stand in which
 * section, in what order and within what limits. Each section function hands references to its
 * fields to a SetupIO, which either fills them from the file or writes them to it, so one item
 * list serves both directions. Steps that suit a read alone stand behind io.Reading() and come
 * after the items they correct. The table at the end pairs section headers with these functions
 * and fixes the writing order. Items carry no key in the file, so moving, adding or dropping one
 * changes how files already written are read.
 */
#include "core/config_layout.h"

#include <string>

#include "core/global_module.h"
#include "core/vb.h"
#include "sim/comment_block.h"

namespace kw {

namespace {

// Widths of the texts that go into AIS messages: a longer text read from a
// file is cut, so that no message is built from more characters than its
// field has.
constexpr int kNameWidth = 20;
// Also the limit of a VTS target's OtherId, so a change here touches more than the call signs.
constexpr int kCallSignWidth = 7;
constexpr int kDestinationWidth = 20;
constexpr int kVendorIdWidth = 7;
// Belongs to ManufacturerId of the VendorID section. VendorIdText of AddedItems2006 is a separate
// field with the wider limit above, and neither is derived from the other here.
constexpr int kManufacturerIdWidth = 3;
constexpr int kEPIRBHexIdWidth = 15;
// The longest number mask the format dialogs build ("0." and 13 zeros).
constexpr int kMaskWidth = 15;
// Tied to kMaskWidth: "0." and 13 zeros make 2 + 13 = 15 characters. Raising this limit alone
// would let the reader cut the mask of a format with more decimals.
constexpr int kMaxDecimals = 13;
// An inclusive limit: 0 to 63 are 64 values. FICapability is indexed up to it, so that array needs
// 64 elements.
constexpr int kMaxFI = 63;

// ---- General sections --------------------------------------------------------

void ReferencePosition(SetupIO& io, Global_Module& g) { io.Line(g.RefLat, g.RefLon); }

// Active objects of a kind: at most the slots of its range.
void UserCount(SetupIO& io, Integer& v, int first, int last, const char* name) {
    // Both ends of the range are slots, hence the + 1: slots 5 to 7 would allow counts of 0 to 3.
    io.Line(R(v, 0, last - first + 1, name));
}

}  // namespace

// Heads the sections AISVessels, SpecialData and SpecialManoeuvre. Each read stores straight into
// g.NoOfVessels, so the section read last leaves its value there. Repeated takes the count by
// value and therefore has to follow UserCount, or it would report the count from before the read.
void NoOfVesselsLine(SetupIO& io, Global_Module& g) {
    UserCount(io, g.NoOfVessels, UserSlots::FirstClassA, UserSlots::LastClassA, "NoOfVessels");
    // Three sections hold it, the writer writes the same in each: one that
    // differs (an emptied line reads as 0) is reported, not taken silently.
    io.Repeated(g.NoOfVessels, "NoOfVessels");
}

// One line per object, without the object's number: the first line belongs to object 1, the second
// to object 2. The place of a line is what ties it to its object, so lines must not be left out
// for unused objects.
void AISVesselLines(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        // Name, call sign and destination go through T6 because AIS carries them in six-bit
        // characters. The upper limits given to R are inclusive, so a NavStatus of 16 is still
        // accepted. Items passed bare, such as Lat or MMSI, have no limit stated here.
        io.Line(T6(o.Name, kNameWidth, "Name"), o.MMSI, T6(o.CallSign, kCallSignWidth, "CallSign"),
                o.IMONumber, o.DimA, o.DimB, o.DimC, o.DimD, R(o.NavStatus, 0, 16, "NavStatus"),
                R(o.EPFDType, 0, 16, "EPFDType"), R(o.PosAccuracy, 0, 1, "PosAccuracy"),
                R(o.ShipType, 0, 255, "ShipType"), o.Lat, o.Lon, o.Heading, o.COG, o.SOG, o.ROT,
                T6(o.Destination, kDestinationWidth, "Destination"), D(o.ETA, "ETA"), o.Draught, o.Altitude,
                R(o.AtoNType, 0, 31, "AtoNType"));
    });
}

namespace {

// Seven count lines come first, the object lines after them. The counts do not set how many object
// lines follow: ForObjects asks io.NoOfObjects() for that.
void AISVessels(SetupIO& io, Global_Module& g) {
    using namespace UserSlots;
    // Class A goes first and through the shared function, since its count is repeated in other
    // sections. The other six counts stand only here and need no Repeated call.
    NoOfVesselsLine(io, g);
    UserCount(io, g.NoOfBaseStations, FirstBaseStation, LastBaseStation, "NoOfBaseStations");
    UserCount(io, g.NoOfSAR, FirstSAR, LastSAR, "NoOfSAR");
    UserCount(io, g.NoOfClassB, FirstClassB, LastClassB, "NoOfClassB");
    UserCount(io, g.NoOfAtoN, FirstAtoN, LastAtoN, "NoOfAtoN");
    UserCount(io, g.NoOfSART, FirstSART, LastSART, "NoOfSART");
    UserCount(io, g.NoOfLongRange, FirstLongRange, LastLongRange, "NoOfLongRange");
    AISVesselLines(io, g);
}

// The flags are Integers and not bools, so each needs R with 0 and 1 to keep other numbers out.
// Name24A has the width of Name but is a field of its own.
void AddedItems2006(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        io.Line(T6(o.Name24A, kNameWidth, "Name24A"), T6(o.VendorIdText, kVendorIdWidth, "VendorIdText"),
                R(o.AssignedModeFlag, 0, 1, "AssignedModeFlag"),
                R(o.CommStateSelector, 0, 1, "CommStateSelector"),
                R(o.ClassBBandFlag, 0, 1, "ClassBBandFlag"),
                R(o.ClassBDisplayFlag, 0, 1, "ClassBDisplayFlag"), R(o.ClassBDSCFlag, 0, 1, "ClassBDSCFlag"),
                R(o.ClassBMsg22Flag, 0, 1, "ClassBMsg22Flag"), R(o.ClassBUnitFlag, 0, 1, "ClassBUnitFlag"),
                R(o.AltitudeSensor, 0, 1, "AltitudeSensor"));
    });
}

// The Class A count stands here again, so the line of object 1 is the second line of the section.
void SpecialData(SetupIO& io, Global_Module& g) {
    NoOfVesselsLine(io, g);
    ForObjects(io, g, [&](AISObject& o) { io.Line(o.PersonsOnBoard, o.AirDraught); });
}

// No count line precedes the object lines here: the first line of the section already belongs to
// object 1. Adding a count would shift the lines of files already written.
void OwnShip(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) { io.Line(o.OwnShip); });
}

// Laid out like SpecialData, with the repeated Class A count before the object lines.
void SpecialManoeuvre(SetupIO& io, Global_Module& g) {
    NoOfVesselsLine(io, g);
    ForObjects(io, g, [&](AISObject& o) { io.Line(o.SpecialManoeuvre); });
}

void Comport(SetupIO& io, Global_Module& g) { io.Line(g.CommType, g.BaudRate); }

// Shared by the three format sections. lastFormat is the highest format number the kind of value
// knows, inclusive: 2 for positions, 4 for distances and bearings. UnitName and Suffix have no
// width of their own, whereas Mask is held to kMaskWidth.
void Format(SetupIO& io, DisplayFormat& f, int lastFormat) {
    io.Line(FreeText(f.UnitName, "UnitName"), R(f.Format, 0, lastFormat, "Format"),
            R(f.Decimals, 0, kMaxDecimals, "Decimals"), FreeText(f.Suffix, "Suffix"), f.Factor,
            T(f.Mask, kMaskWidth, "Mask"));
}
void GeographicFormat(SetupIO& io, Global_Module& g) {
    // The item names in Format are the same for all three sections, so a corrected "Decimals"
    // could not be told apart without this record name. The second At call ends the record, so
    // that corrections in later sections are not put down to it.
    io.At("Geographic format");
    Format(io, g.GeoFormat, 2);
    io.At("");
}
void DistanceFormat(SetupIO& io, Global_Module& g) {
    io.At("Distance format");
    Format(io, g.DistFormat, 4);
    io.At("");
}
void BearingFormat(SetupIO& io, Global_Module& g) {
    io.At("Bearing format");
    Format(io, g.BrgFormat, 4);
    io.At("");
}

// The identifier is read as free text first and brought to its fixed length afterwards, so a text
// of any length is accepted from the file. When writing, the field goes out as it stands.
void TalkerIDSection(SetupIO& io, Global_Module& g) {
    io.Line(FreeText(g.TalkerID, "TalkerID"));
    // Padding comes before the cut, so that Left has enough characters even for a short text: "V"
    // becomes "V ", "ABC" becomes "AB", and an empty text becomes two blanks and then "AI".
    if (io.Reading()) {
        // Left-aligned in its two characters; a blank one is the default.
        std::string t =
            Left(g.TalkerID + std::string(Global_Module::TalkerIDLength, ' '), Global_Module::TalkerIDLength);
        // The literal holds exactly two blanks, so this test depends on TalkerIDLength being 2.
        // With another length a blank identifier would no longer be recognised and the default
        // would not be set.
        g.TalkerID = t == "  " ? "AI" : t;
    }
}

void OtherData(SetupIO& io, Global_Module& g) { io.Line(g.ApplicationMMSI); }

// The count does not shorten the section: with NoOfVTSTargets at 2 there are still seven target
// lines after it, eight lines in all. Targets beyond the count thus keep their values from one run
// to the next.
void VTSTargetsSection(SetupIO& io, Global_Module& g) {
    // The VTS target window offers 1 to 4 targets; seven are stored.
    io.Line(R(g.NoOfVTSTargets, 0, 4, "NoOfVTSTargets"));
    // The array type is written out here, so a change to the bounds of g.VTSTargets has to be
    // repeated in both places of this loop. Targets are numbered from 1.
    for (int i = VBArray<VTSTarget, 1, 7>::lbound(); i <= VBArray<VTSTarget, 1, 7>::ubound(); ++i) {
        VTSTarget& t = g.VTSTargets[i];
        io.At("VTS target " + std::to_string(i));
        // IdTypeOther is the highest IdType let through. OtherId is stored whatever IdType says,
        // so a line has the same items for each target.
        io.Line(R(t.IdType, 0, VTSTarget::IdTypeOther, "IdType"), T6(t.OtherId, kCallSignWidth, "OtherId"),
                t.MMSI, T6(t.CallSign, kCallSignWidth, "CallSign"), t.IMO, t.Lat, t.Lon, t.COG, t.SOG);
    }
    io.At("");
}

void RAIM(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) { io.Line(o.RAIM); });
}

void DTE(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) { io.Line(o.DTE); });
}

void BinaryMessageStandardNew(SetupIO& io, Global_Module& g) {
    // R checks the two ends only, so a disabled standard lying between them passes the range and
    // is replaced by the step that follows. That step must come after the line, as it tests the
    // value just read.
    io.Line(
        R(g.BinaryMsgStandard, BinaryStandard::IMOCirc236, BinaryStandard::IMOCirc289, "BinaryMsgStandard"));
    // The two disabled standards are read as the first one.
    if (io.Reading() && (g.BinaryMsgStandard == BinaryStandard::IALAProposal ||
                         g.BinaryMsgStandard == BinaryStandard::ITU1371_1))
        g.BinaryMsgStandard = BinaryStandard::IMOCirc236;
}

void FICapability(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        // Items are passed one by one because Line takes a fixed list. EndLine stands after the
        // loop, so the 64 flags of an object share one line; inside it, each flag would get its
        // own.
        for (int fi = 0; fi <= kMaxFI; ++fi) io.Item(o.FICapability[fi]);
        io.EndLine();
    });
}

void AckRequired(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) { io.Line(o.AckRequired); });
}

// The section has 40 lines, one per setting, numbered from 1, including those left empty. The
// record name is needed because the item names repeat on each line.
void ALRSettings(SetupIO& io, Global_Module& g) {
    for (int i = 1; i <= 40; ++i) {
        ALRSetting& a = g.ALRSettings[i];
        io.At("ALR setting " + std::to_string(i));
        io.Line(FreeText(a.Condition, "Condition"), FreeText(a.Acknowledge, "Acknowledge"), a.Send);
    }
    io.At("");
}

// Random AIS-SARTs and long-range objects have their counts in sections of their own. This line
// stays at six counts so that files already written keep their meaning.
void RandomObjects(SetupIO& io, Global_Module& g) {
    io.Line(R(g.NoOfRndClassA, 0, Global_Module::MaxRndClassA, "NoOfRndClassA"),
            R(g.NoOfRndBaseStations, 0, Global_Module::MaxRndBaseStations, "NoOfRndBaseStations"),
            R(g.NoOfRndSAR, 0, Global_Module::MaxRndSAR, "NoOfRndSAR"),
            R(g.NoOfRndClassBSO, 0, Global_Module::MaxRndClassBSO, "NoOfRndClassBSO"),
            R(g.NoOfRndClassBCS, 0, Global_Module::MaxRndClassBCS, "NoOfRndClassBCS"),
            R(g.NoOfRndAtoN, 0, Global_Module::MaxRndAtoN, "NoOfRndAtoN"));
    io.Line(g.MaxRadius);
}

void RandomSART(SetupIO& io, Global_Module& g) {
    io.Line(R(g.NoOfRndSART, 0, Global_Module::MaxRndSART, "NoOfRndSART"));
}

// Six switches on one line, in the order base station, SAR, Class B, AtoN, SART, long-range. Class
// A has no switch here.
void UserControlledObjects(SetupIO& io, Global_Module& g) {
    io.Line(g.UseBaseStations, g.UseSAR, g.UseClassB, g.UseAtoN, g.UseSART, g.UseLongRange);
}

// MMSI bases: random object i gets base + i, so a base beyond the MMSI range
// would overflow.
constexpr long kMaxMMSIBase = 999999999;
constexpr long kMillion = 1000000;

// Leaves Unit and ZeroAs at 0, so the base is held to its range but not rounded: 970123456 stays
// as it is, where DefaultRandomMMSI would make it 970000000.
void RandomMMSI(SetupIO& io, Long& v, const char* name) { io.Line(RangedLongItem{v, 0, kMaxMMSIBase, name}); }

// Covers kinds 0 to 5, one line each. On a read, for k = 1, a stored 5345678 is rounded down to
// 5000000, while 400000 rounds down to 0 and so becomes the kind's default, 1000000 * (1 + 1) =
// 2000000. The default keeps the kinds apart in blocks of a million.
void DefaultRandomMMSI(SetupIO& io, Global_Module& g) {
    // An item holds only a pointer to its name, so the names are literals that last for the whole
    // run, not texts put together in the loop. The table needs one entry for each k of that loop.
    static constexpr const char* kNames[] = {"DefaultRndMMSI(0)", "DefaultRndMMSI(1)", "DefaultRndMMSI(2)",
                                             "DefaultRndMMSI(3)", "DefaultRndMMSI(4)", "DefaultRndMMSI(5)"};
    // Whole millions; none at all gives the kind's own million.
    for (int k = 0; k <= 5; ++k)
        io.Line(
            RangedLongItem{g.DefaultRndMMSI[k], 0, kMaxMMSIBase, kNames[k], kMillion, kMillion * (k + 1)});
}

// The range runs from the first to the last mode constant. A mode added outside these two would be
// treated as out of range when read back.
void AcknowledgementModeSection(SetupIO& io, Global_Module& g) {
    io.Line(R(g.AcknowledgementMode, AckMode::None, AckMode::TransmitAndReceive, "AcknowledgementMode"));
}

void PopupMsgDisabled(SetupIO& io, Global_Module& g) { io.Line(g.PopupMsgDisabled); }

// No At call names a record here, so the ranged item carries the struct's name itself, to make a
// reported correction clear.
void OwnShipNMEA(SetupIO& io, Global_Module& g) {
    OwnShipNMEAOptions& o = g.OwnShipNMEA;
    io.Line(o.GPS, R(o.PosSentence, 0, 3, "OwnShipNMEA PosSentence"), o.Gyro, o.ZDA);
}

void UseLocalComputerTime(SetupIO& io, Global_Module& g) { io.Line(g.UseLocalComputerTime); }

void TCPListPosition(SetupIO& io, Global_Module& g) { io.Line(g.TCPListTop, g.TCPListLeft); }

void CommentBlock(SetupIO& io, Global_Module& g) {
    // The switches fill one line and the two texts the next. The source and the counter have a
    // switch but no text in this section.
    io.Line(g.TagTimeOn, g.TagDestinationOn, g.TagInfoOn, g.TagSourceOn, g.TagCounterOn);
    io.Line(FreeText(g.TagDestinationText, "TagDestinationText"), FreeText(g.TagInfoText, "TagInfoText"));
    // Runs after both texts have been read, and on a read only. The loop works through pointers to
    // the two fields, so the assignment at its end changes g and not a copy. A further tag text
    // would need its own pair here.
    if (io.Reading()) {
        // Characters that would end a comment block or its sentence early, or
        // start another, are taken out.
        for (auto [text, name] : {std::pair{&g.TagDestinationText, "TagDestinationText"},
                                  std::pair{&g.TagInfoText, "TagInfoText"}}) {
            // Cleaned into a copy and compared with the original, so that a text without reserved
            // characters is neither reported as corrected nor assigned again.
            std::string clean = Remove_TagReservedChars(*text);
            if (clean == *text) continue;
            io.Corrected(std::string(name) + ": reserved characters removed");
            *text = std::move(clean);
        }
    }
}

void CommentBlockOption(SetupIO& io, Global_Module& g) { io.Line(g.CommentBlockOn, g.CommentBlockBSOnly); }

// The limits are the first and last rate constants. A rate added after Interval30s needs the upper
// limit moved with it, or the reader will not accept it.
void Heartbeat(SetupIO& io, Global_Module& g) {
    io.Line(R(g.HeartbeatInterval, HeartbeatRate::Off, HeartbeatRate::Interval30s, "HeartbeatInterval"));
}

void TCPPort(SetupIO& io, Global_Module& g) { io.Line(g.TCPPort); }

void RandomLongRange(SetupIO& io, Global_Module& g) {
    io.Line(R(g.NoOfRndLongRange, 0, Global_Module::MaxRndLongRange, "NoOfRndLongRange"));
}

// Kinds 6 and 7 lie beyond the loop of DefaultRandomMMSI, which ends at 5, and each has a section
// with a single base. These bases are not rounded to whole millions.
void DefaultRandomLongRangeMMSI(SetupIO& io, Global_Module& g) {
    RandomMMSI(io, g.DefaultRndMMSI[ObjectKind::LongRange], "DefaultRndMMSI(7)");
}
void DefaultRandomSARTMMSI(SetupIO& io, Global_Module& g) {
    RandomMMSI(io, g.DefaultRndMMSI[ObjectKind::AIS_SART], "DefaultRndMMSI(6)");
}

void LastFISent(SetupIO& io, Global_Module& g) { io.Line(R(g.CurrentFI, 0, kMaxFI, "CurrentFI")); }

// Goes through ForSlots and not ForObjects: the section has one line for each Class A slot,
// however many objects the reader is told to expect.
void NMEATLB(SetupIO& io, Global_Module& g) {
    ForSlots(io, g, UserSlots::FirstClassA, UserSlots::LastClassA,
             [&](AISObject& o, int) { io.Line(o.TLBOutput); });
}

void UDPPort(SetupIO& io, Global_Module& g) { io.Line(g.UDPPort); }

// Three parts of the vendor identification on one line. Only the manufacturer's is a text, so it
// alone goes through T6.
void VendorID(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        io.Line(T6(o.ManufacturerId, kManufacturerIdWidth, "ManufacturerId"), o.UnitModelCode,
                o.SerialNumber);
    });
}

// Twelve items on one line, switches and texts mixed. The two destination switches stand together
// before the two destination texts, whereas Source and Text each follow directly on their own
// switch. UdPbC belongs to the same struct but has a section of its own, so it must not be added
// here.
void IEC61162_450(SetupIO& io, Global_Module& g) {
    IEC450Settings& s = g.IEC450;
    io.Line(s.Enabled, s.TimeOn, s.Destination1On, s.Destination2On,
            FreeText(s.Destination1, "IEC450 Destination1"), FreeText(s.Destination2, "IEC450 Destination2"),
            s.GroupOn, s.LineCountOn, s.SourceOn, FreeText(s.Source, "IEC450 Source"), s.TextOn,
            FreeText(s.Text, "IEC450 Text"));
}

void UDPUnicast(SetupIO& io, Global_Module& g) { io.Line(g.UDPUnicast, FreeText(g.UnicastIP, "UnicastIP")); }

void UdPbCHeader(SetupIO& io, Global_Module& g) { io.Line(g.IEC450.UdPbC); }

void EPIRBHexId(SetupIO& io, Global_Module& g) {
    // The item is spelled out because no shorthand makes a text of the HexDigits kind. T would let
    // through letters that are not hexadecimal digits.
    io.Line(TextItem{g.EPIRBHexId, kEPIRBHexIdWidth, "EPIRBHexId", TextKind::HexDigits});
}

void NMEAFromECDIS(SetupIO& io, Global_Module& g) { io.Line(g.NMEAFromECDIS); }

// Gives a line to each slot of AISObjects, not only to the objects that ForObjects would cover.
// The bounds come from the member's declared type, so the section grows or shrinks with the array.
void AISVesselsFI(SetupIO& io, Global_Module& g) {
    ForSlots(io, g, decltype(g.AISObjects)::lbound(), decltype(g.AISObjects)::ubound(),
             [&](AISObject& o, int) { io.Line(R(o.FI, 0, kMaxFI, "FI")); });
}

// Limited to the base station slots, so the first line belongs to FirstBaseStation and not to
// object 1.
void TransmissionControl(SetupIO& io, Global_Module& g) {
    ForSlots(io, g, UserSlots::FirstBaseStation, UserSlots::LastBaseStation,
             [&](AISObject& o, int) { io.Line(R(o.TxControl, 0, 1, "TxControl")); });
}

void TidewellConnection(SetupIO& io, Global_Module& g) {
    io.Line(g.TidewellOtherPC, FreeText(g.TidewellIP, "TidewellIP"), g.TidewellLocalPort,
            g.TidewellRemotePort);
}

// Needs the slot as well as the object: the reporting mode is kept in an array of Global_Module
// indexed by slot, while the other items are members of the object.
void AtoNSpecialData(SetupIO& io, Global_Module& g) {
    ForSlots(io, g, UserSlots::FirstAtoN, UserSlots::LastAtoN, [&](AISObject& o, int slot) {
        // The page, racon, light and health ranges match the status bits of message 21: 3 + 2 + 2
        // + 1 = 8 bits. A larger value would not fit its part of that field.
        io.Line(R(g.AtoNReportingMode[slot], 0, 2, "AtoNReportingMode"), o.AtoNOffPosition, o.AtoNVirtual,
                T6(o.NameExtension, kNameExtensionWidth, "NameExtension"),
                R(o.AtoNStatusPage, 0, 7, "AtoNStatusPage"), R(o.AtoNRaconStatus, 0, 3, "AtoNRaconStatus"),
                R(o.AtoNLightStatus, 0, 3, "AtoNLightStatus"), R(o.AtoNHealthAlarm, 0, 1, "AtoNHealthAlarm"),
                R(o.AtoNMovement, 0, 15, "AtoNMovement"), R(o.AtoNMonitored, 0, 1, "AtoNMonitored"));
    });
}

// ---- Sections of older files, read only ---------------------------------------

void BinaryMessageStandardOld(SetupIO& io, Global_Module& g) {
    // The old flag is read into a field of its own and then translated: true gives ITU1371_1,
    // false gives IMOCirc236. If a file also holds the newer section, whichever of the two is read
    // later sets BinaryMsgStandard.
    io.Line(g.BinaryMsgStandardOld);
    if (io.Reading())
        g.BinaryMsgStandard = g.BinaryMsgStandardOld ? BinaryStandard::ITU1371_1 : BinaryStandard::IMOCirc236;
}

// This section holds a single mode, which goes to the first AtoN slot. The modes of the other
// slots stay as they were.
void AtNReportingMode(SetupIO& io, Global_Module& g) {
    io.Line(R(g.AtoNReportingMode[UserSlots::FirstAtoN], 0, 2, "AtoNReportingMode(22)"));
}

// Holds the values of one object only and puts them into the last AtoN slot, not the first as
// AtNReportingMode does.
void AtnStatusExtended(SetupIO& io, Global_Module& g) {
    AISObject& o = g.AISObjects[UserSlots::LastAtoN];
    // Set by hand because this function uses neither ForObjects nor ForSlots, which would
    // otherwise name the object for the report.
    io.At(ObjectName(UserSlots::LastAtoN));
    io.Line(R(o.AtoNMovement, 0, 15, "AtoNMovement"), R(o.AtoNMonitored, 0, 1, "AtoNMonitored"));
    io.At("");
}

void EPIRBUTCOffset(SetupIO& io, Global_Module& g) { io.Line(g.UTCOffset); }

}  // namespace

// Some headers begin with another whole header: "REM AIS Vessels" also starts "REM AIS Vessels
// RAIM", and "REM Binary Message Standard" also starts its New form. A lookup therefore has to
// compare whole headers, as a match on the beginning could pick the wrong section. The texts are
// part of the file format and must not be reworded.
std::span<const SetupSection> SetupSections() {
    // Static, because the caller gets a span that only points at the table; a plain local array
    // would be gone when the function returns. New written sections belong before the read-only
    // entries.
    static constexpr SetupSection kSections[] = {
        {"REM Reference position", ReferencePosition, true},
        {"REM AIS Vessels", AISVessels, true},
        {"REM AIS Vessels - ITU-R 1371-3 added items Nov 2006", AddedItems2006, true},
        {"REM AIS Vessels - Special data", SpecialData, true},
        {"REM AIS Vessels - Meteorological data", Section_Meteorological, true},
        {"REM AIS Vessels - Dangerous Cargo Indication", Section_DangerousCargo, true},
        {"REM AIS Vessels - Fairway closed", Section_FairwayClosed, true},
        {"REM AIS Vessels - Tidal window", Section_TidalWindow, true},
        {"REM AIS Vessels - Own ship", OwnShip, true},
        {"REM AIS Vessels - Special manoeuvre indicator", SpecialManoeuvre, true},
        {"REM Comport", Comport, true},
        {"REM Geographic format", GeographicFormat, true},
        {"REM Distance format", DistanceFormat, true},
        {"REM Bearing format", BearingFormat, true},
        {"REM Talker ID", TalkerIDSection, true},
        {"REM Other data", OtherData, true},
        {"REM VTS Targets", VTSTargetsSection, true},
        {"REM AIS Vessels RAIM", RAIM, true},
        {"REM AIS Vessels DTE", DTE, true},
        {"REM Binary Message Standard New", BinaryMessageStandardNew, true},
        {"REM AIS Vessels - FI Capability", FICapability, true},
        {"REM Msg 6 Acknowledge Required flag", AckRequired, true},
        {"REM ALR settings", ALRSettings, true},
        {"REM Random objects", RandomObjects, true},
        {"REM Random objects AIS-SART", RandomSART, true},
        {"REM User controlled objects", UserControlledObjects, true},
        {"REM Default Random MMSI", DefaultRandomMMSI, true},
        {"REM Acknowledgement Mode", AcknowledgementModeSection, true},
        {"REM PopupMsgDisabled", PopupMsgDisabled, true},
        {"REM Own Ship NMEA", OwnShipNMEA, true},
        {"REM Use Local Computer Time", UseLocalComputerTime, true},
        {"REM frmTCPIP position", TCPListPosition, true},
        {"REM Comment Block", CommentBlock, true},
        {"REM Comment Block Option", CommentBlockOption, true},
        {"REM Heartbeat", Heartbeat, true},
        {"REM TCP/IP port", TCPPort, true},
        {"REM Random objects Long-range", RandomLongRange, true},
        {"REM Default Random Long-range MMSI", DefaultRandomLongRangeMMSI, true},
        {"REM Default Random AIS-SART MMSI", DefaultRandomSARTMMSI, true},
        {"REM Last FI sent", LastFISent, true},
        {"REM AIS Vessels - Fi 24 data", Section_FI24, true},
        {"REM AIS Vessels - Fi 25 data", Section_FI25, true},
        {"REM AIS Vessels - Fi 18 data", Section_FI18, true},
        {"REM AIS Vessels - Fi 19 data", Section_FI19, true},
        {"REM AIS Vessels - Fi 20 data", Section_FI20, true},
        {"REM AIS Vessels - Fi 22/23 data", Section_FI22, true},
        {"REM AIS Vessels - Fi 27/28 data", Section_FI27, true},
        {"REM AIS Vessels - Fi 21 Type 0 data", Section_FI21Type0, true},
        {"REM AIS Vessels - Fi 21 Type 1 data", Section_FI21Type1, true},
        {"REM AIS Vessels - Fi 26 data", Section_FI26, true},
        {"REM AIS Vessels - Fi 29 data", Section_FI29, true},
        {"REM NMEA TLB", NMEATLB, true},
        {"REM UDP port", UDPPort, true},
        {"REM AIS Vessels - Vendor ID details", VendorID, true},
        {"REM IEC 61162-450", IEC61162_450, true},
        {"REM UDP Unicast", UDPUnicast, true},
        {"REM UdPbC header", UdPbCHeader, true},
        {"REM EPIRB Hex Id", EPIRBHexId, true},
        {"REM Fi22 Additional SubAreas", Section_SubAreas, true},
        {"REM NMEA from ECDIS", NMEAFromECDIS, true},
        {"REM AIS Vessels - Fi", AISVesselsFI, true},
        {"REM Base station Transmission control", TransmissionControl, true},
        {"REM Tidewell Connection", TidewellConnection, true},
        {"REM AtoN Special data", AtoNSpecialData, true},
        // Older sections: read, never written (but the UTC offset, see the writer).
        {"REM Binary Message Standard", BinaryMessageStandardOld, false},
        {"REM AtN Reporting Mode", AtNReportingMode, false},
        {"REM Atn Status - Extended", AtnStatusExtended, false},
        {UTCOffsetHeader, EPIRBUTCOffset, false},
    };
    // The span takes its length from the array, so a new entry needs no count to be adjusted.
    return kSections;
}

}  // namespace kw
