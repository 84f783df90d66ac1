Class C
  Public N
  Public Function F(x) : F = x * 2 : End Function
End Class
Sub Show(v) : End Sub
Sub Main()
  Show (New C).F(1)
  Show (Array(5, 6))(1), "x"
  Set head = Nothing
  For i = 1 To 2000 : Set l = New C : Set l.N = head : Set head = l : Next
  Set head = Nothing
  a = Array(Array(Array(1)))
  b = a
  s = UCase("λόγος ἐν ἀρχῇ") & LCase("ΛΌΓΟΣ Ș")
  n = InStr(1, s, "ΛΌΓΟΣ", 1) + StrComp("ǅ", "ǆ", 1)
  On Error Resume Next
  Err.Raise 1000, "Mine", "text"
  Err.Raise 1000
  Err.Raise &h8007000E&
  x = CByte(True) + ScriptEngineMajorVersion
End Sub
