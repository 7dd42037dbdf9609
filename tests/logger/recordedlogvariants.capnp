@0xf7628ec9076201d0;
# Other layouts of the recorded log, made with the capnp tool to test the reader.

struct ThreePointerRoot {
  a @0 :AnyPointer;
  b @1 :AnyPointer;
  timestamps @2 :List(UInt64);
}

struct ChannelWithoutId {
  samples @0 :List(Float32);
}

struct LogWithChannelsWithoutId {
  a @0 :AnyPointer;
  b @1 :AnyPointer;
  timestamps @2 :List(UInt64);
  channels @3 :List(ChannelWithoutId);
}
