Sub Main()
  s = Split(String(100000, ","), ",")
End Sub
