object F_Login: TF_LoginBase
  Left = 0
  Top = 0
  Width = 300
  Height = 190
  Caption = 'Login'
  Position = poScreenCenter
  BorderStyle = bsDialog
  object Label1: TLabel
    Caption = 'Digite o nome do usu'#225'rio e a senha'
    Left = 16
    Top = 48
    Width = 260
    Height = 16
  end
  object LUsuario: TLabel
    Caption = 'Usu'#225'rio'
    Left = 16
    Top = 76
    Width = 60
    Height = 16
    FocusControl = Usuario
  end
  object Usuario: TEdit
    CharCase = ecUpperCase
    Left = 80
    Top = 72
    Width = 190
    Height = 22
  end
  object LSenha: TLabel
    Caption = 'Senha'
    Left = 16
    Top = 108
    Width = 60
    Height = 16
    FocusControl = Senha
  end
  object Senha: TEdit
    CharCase = ecLowerCase
    PasswordChar = '*'
    Left = 80
    Top = 104
    Width = 190
    Height = 22
  end
end
