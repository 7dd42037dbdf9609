.pragma library

// Bit tests and edits of channel identifiers in their plain number form.
// Bit 31 is never set, so every result stays a non-negative number.

function isUser(channelID) {
    return (channelID & (1 << 28)) != 0
}

function isEvent(channelID) {
    return (channelID & (1 << 29)) != 0
}

function baseId(channelID) {
    return channelID & 0xFFFF
}

function setEvent(channelID) {
    return channelID | (1 << 29)
}

function setUser(channelID) {
    return channelID | (1 << 28)
}

function setVersion(channelID, version) {
    return (channelID & ~0x1000000) | ((version & 0x1) << 24)
}

function withNewIndex(channelID, index) {
    return (channelID & 0xFF00FFFF) | (index << 16)
}
