.pragma library

// Enumeration identifiers in their plain number form: bits 0-19 the enum id,
// bit 20 set for user enumerations.

function EnumId(enumId, user) {
    return (enumId & 0xFFFFF) | ((user ? 1 : 0) << 20)
}

function enumIdValue(enumId) {
    return enumId & 0xFFFFF
}

function enumIdUser(enumId) {
    return (enumId & (1 << 20)) !== 0
}

function enumIdValid(enumId) {
    return enumId !== 0
}

function enumIdFromRaw(enumId) {
    return enumId
}

function enumIdToRaw(enumId) {
    return enumId
}
