Option Explicit
Dim r
Sub Main()
  Dim i, s
  For i = 1 To 10
    s = s & CStr(i) & ","
  Next
  r = Split(s, ",")
  If UBound(r) <> 10 Then Err.Raise 5
End Sub
