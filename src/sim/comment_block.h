#pragma once
// Comment (TAG) blocks in front of the AIS sentences of user-controlled
// objects: "\" fields "*" checksum "\", the fields switched on by the
// settings. Every sender makes one block per message and puts it in front of
// the message's sentences with Put_CommentBlock.
#include <string>
#include <string_view>

#include "core/vb_types.h"
#include "encode/ais_message.h"

namespace kw {

struct Global_Module;

// The block of a whole message: the fields s: (MMSI of slot 15), d:, i:, c:
// (UTC seconds since 1970) and x: (TagCounter, stepped first) that are
// switched on, in that order. With no field on it is "\*XX\", which
// Put_CommentBlock leaves off a single sentence.
std::string GenerateCommentBlock(Global_Module& g);

// The block of sentence i of a message of NoOfSplit sentences (2 or 3):
// "\" i "G" NoOfSplit ":" Str(TagGroupCounter) "," and the fields of
// CommentBlock, then "*", checksum, "\". Changes nothing.
std::string CommentBlockSplit(const Global_Module& g, const std::string& CommentBlock, Integer i,
                              Integer NoOfSplit);

// Whether a message of user slot `slot` carries a comment block under the
// rule of the base station reports and binary messages: comment blocks on,
// and the sender a base station (slots 11-15) or blocks not restricted to
// base stations.
bool CommentBlockDue(const Global_Module& g, int slot);

// Puts CommentBlock (none when empty) in front of sentences 1 to NoOfSplit:
// unchanged before a single sentence; before two or three, TagGroupCounter
// is stepped once and each sentence gets its own split block.
void Put_CommentBlock(Global_Module& g, const std::string& CommentBlock, AISMessageArray& AISMessage,
                      Integer NoOfSplit);

// A text without the characters that would end a comment block or its
// sentence early or start another: \ * ! $ , ^ ~ CR LF. The configuration
// reader applies it to the destination and info texts.
std::string Remove_TagReservedChars(std::string_view text);

}  // namespace kw
