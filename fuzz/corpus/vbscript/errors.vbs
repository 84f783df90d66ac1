On Error Resume Next
Err.Raise 13
n = Err.Number
Err.Clear
Select Case n
Case 13: x = "ok"
Case Else: x = "no"
End Select
Do While i < 3 : i = i + 1 : Loop
