If (Not "#FALSE#") Then x = 1
y = TypeName(&h10&)
z = IsDate(CreateObject("Scripting.Dictionary"))
On Error Resume Next
a = Mid("test", 0, Null)
b = Join(Null)
c = Join(Array(1, Null))
Dim f(2)
ReDim f(5)
