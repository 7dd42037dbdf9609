@0xdd8f3c7b6b354154;
# A recorded data log: one packed message per file.

using Cxx = import "/capnp/c++.capnp";
$Cxx.namespace("datalog");

struct RecordedLog {
  reserved0 @0 :AnyPointer;          # written null, ignored
  reserved1 @1 :AnyPointer;          # written null, ignored
  timestamps @2 :List(UInt64);       # per row, oldest first: the signed log time's bit pattern
  channels @3 :List(RecordedChannel);
}

struct RecordedChannel {
  id @0 :UInt32;                     # the channel id's plain integer form
  samples @1 :List(Float32);         # raw value per row; NaN where there is none
}
